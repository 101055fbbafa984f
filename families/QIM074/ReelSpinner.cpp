// A slam stops every reel, those that the spin left disabled too, and nothing else: the anticipation sounds on and the
// music keeps its volume.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void SlamEveryReel(SpinnerStep& self) {
    SlamReels(self.game);
}

}  // namespace

void SlamReels(Game& game) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (record) (*game.Reel->Slam)(*record, grid[reel], grid.Above.Grow(reel), grid.Below.Grow(reel));
    }
}

namespace {

void Load(Game& game) {
    game.StandardSpinner->Slam->exec = SlamEveryReel;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
