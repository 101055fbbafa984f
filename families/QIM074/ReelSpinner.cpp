// A slam stops every reel, those that the spin left disabled too, and then stops the anticipation and gives the music its
// volume back as the framework's slam does.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void SlamDisabledReels(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    SlamReels(self.game, true);
    previous(self);
}

}  // namespace

void SlamReels(Game& game, bool disabledOnly) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (record && (record->isDisabled || !disabledOnly))
            (*game.Reel->Slam)(*record, grid[reel], grid.Above.Grow(reel), grid.Below.Grow(reel));
    }
}

namespace {

void Load(Game& game) {
    game.StandardSpinner->Slam->exec.Wrap(SlamDisabledReels);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
