// The stacks' processing with one change: with the layout's statics under super stacks, each covered reel draws its
// resting symbols just above the symbol animation layer before the stack's movie, which covers them where the two share
// that layer.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

void DrawStatics(Game& game, int reel) {
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    const int layer = game.Layer("SymbolAnimation") + 1;
    for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment)
        game.Symbol->Draw(reel, segment, game.Stage->GetSymbolName(visible[reel][segment]), layer);
}

std::map<int, bool> ProcessSuperStacks(Animate& self) {
    return LaySuperStacks(self, DrawStatics, &*self.game.Stage);
}

void Load(Game& game) {
    SuperStacksOf(*game.MainStates.animate).ProcessSuperStacks = ProcessSuperStacks;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
