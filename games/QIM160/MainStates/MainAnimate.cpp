// Where the layout keeps the statics under a super stack, every cell of its reels is shown again each time the stacks are
// processed: that undoes what the animate state's start hid of its winning cells.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

std::map<int, bool> ShowStaticsUnderStacks(Previous<&SuperStackAnimate::ProcessSuperStacks> previous, Animate& self) {
    std::map<int, bool> uncovered = previous(self);
    Game& game = self.game;
    const std::optional<List<SuperStack>>& stacks = game.Utility().stackMovies;
    if (!stacks || !SuperStacksOf(self).ShowStaticUnderSuperstack) return uncovered;
    for (const SuperStack& stack : *stacks)
        for (int reel = stack.startReel; reel < stack.startReel + stack.width; ++reel)
            for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) game.VisibleSymbolAttr->Show(reel, segment);
    return uncovered;
}

void Load(Game& game) {
    SuperStacksOf(*game.MainStates.animate).ProcessSuperStacks.Wrap(ShowStaticsUnderStacks);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
