// A win cycle whose roll-up ducks the underscore marks it for the end of the spin, whatever the earlier start of the win
// cycle in force does, so that the spin's end does not undo the ducking.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void MarkRollupDucking(Previous<&GoToWinCycle::exec> previous, GoToWinCycle& self) {
    previous(self);
    Game& game = self.game;
    const std::string_view ducking = game.InBonus() ? "SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP" : "SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP";
    if (game.LYT.Number(ducking, 1) < 1) game.ReelSpinSound->GoingToWinCycle = true;
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->exec.Wrap(MarkRollupDucking);
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
