// A winning symbol without a win movie is drawn above the animate state's dim, on the reels that no super stack covers.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

// Kept for the rest of the frame, which the pack's animations hold to themselves.
std::map<int, bool> RecordCover(Previous<&SuperStackAnimate::ProcessSuperStacks> previous, Animate& self) {
    std::map<int, bool> uncovered = previous(self);
    self.game.Ext<StackCover>().noSuperStackOnReel = uncovered;
    return uncovered;
}

void StaticsAboveDim(Previous<&Animate::ProcessAnimations> previous, Animate& self) {
    previous(self);
    Game& game = self.game;
    const bool underStacks = SuperStacksOf(*game.MainStates.animate).ShowUnderSuperstack;
    const std::map<int, bool>& uncovered = game.Ext<StackCover>().noSuperStackOnReel;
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
    SuperStacksOf(animate).ProcessSuperStacks.Wrap(RecordCover);
    animate.ProcessAnimations.Wrap(StaticsAboveDim);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
