// Super stacks are the game's own members, looked up, rewound and tested on the symbol draw object; a winning symbol without
// a win movie is drawn above the animate state's dim, on the reels that no super stack covers.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

// The game's own super-stack members: the pack's rules, with the movies looked up on the symbol draw object.
SuperStackMovie GetSuperStackMovie(Animate& self, const SuperStack& stack) {
    return FindSuperStackMovie(self, stack, &SymbolSurface(self.game));
}

std::map<int, bool> ProcessSuperStacks(Animate& self) {
    return LaySuperStacks(self, nullptr);
}

void StaticsAboveDim(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Game& game = self.game;
    const bool underStacks = SuperStacksOf(*game.MainStates.animate).ShowUnderSuperstack;
    const std::map<int, bool>& uncovered = game.Ext<SuperStackCover>().noSuperStackOnReel;
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel) {
        const auto found = uncovered.find(reel);
        if (!underStacks && found != uncovered.end() && !found->second) continue;
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const SymbolCell& cell = cells[reel][segment];
            if (!cell.win || cell.animatedWin) continue;
            game.VisibleSymbolAttr->Hide(reel, segment);
            self.DrawSymbolMovieAtPosition(reel, segment, cell.name);
        }
    }
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.GetSuperStackMovie = GetSuperStackMovie;
    stacks.ProcessSuperStacks = ProcessSuperStacks;
    animate.ProcessAnimations.Wrap(StaticsAboveDim);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
