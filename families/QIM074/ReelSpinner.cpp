// A slam stops every reel, those that the spin left disabled too, and then stops the anticipation and gives the music its
// volume back as the framework's slam does.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SlamEveryReel(Previous<&SpinnerStep::exec> previous, SpinnerStep& self) {
    Game& game = self.game;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        const Ref<SpinRecord> record = game.SpinnerState.ValueOr(reel);
        if (record && record->isDisabled) (*game.Reel->Slam)(*record, grid[reel], grid.Above.Grow(reel), grid.Below.Grow(reel));
    }
    previous(self);
}

void Load(Game& game) {
    game.StandardSpinner->Slam->exec.Wrap(SlamEveryReel);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
