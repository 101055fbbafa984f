// The expansion state plays for an act in which a reel expands, and not before the bell: with a bonus trigger the expansion
// comes after the bell, where the layout also inserts the state.
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

bool AnyReelExpands(InsertedState& self, std::string_view wouldBeNextState) {
    ExpandingReels& marks = ExpandingReelsOf(self.game);
    marks.expandComplete = false;
    if (wouldBeNextState == "bell") return false;
    for (const ExpandingReel& reel : marks.reels)
        if (reel.expand) return marks.expandComplete = true;
    return false;
}

void Load(Game& game) {
    ExpandingWildsOf(game).State->EntryCondition = AnyReelExpands;
}

const Module module{"ExpandingWilds", Load};

}  // namespace
}  // namespace rw
