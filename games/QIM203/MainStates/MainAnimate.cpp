// With the layout's statics under super stacks, the covered reels draw their resting symbols just above the symbol
// animation layer on every frame of the stacks' movies.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

std::map<int, bool> ProcessSuperStacks(Previous<&SuperStackAnimate::ProcessSuperStacks> previous, Animate& self) {
    std::map<int, bool> uncovered = previous(self);
    if (!SuperStacksOf(self).ShowStaticUnderSuperstack) return uncovered;
    Game& game = self.game;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    const int layer = game.Layer("SymbolAnimation") + 1;
    for (const auto& [reel, open] : uncovered)
        if (!open)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
                game.Symbol->Draw(reel, segment, game.Stage->GetSymbolName(visible[reel][segment]), layer);
    return uncovered;
}

void Load(Game& game) {
    SuperStacksOf(*game.MainStates.animate).ProcessSuperStacks.Wrap(ProcessSuperStacks);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
