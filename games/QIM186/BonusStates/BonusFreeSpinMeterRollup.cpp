// The free-spin meter's count stays on screen for 2 s at the least, and after a retrigger it opens with its own sound.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double LeastSeconds = 2;

void SoundRetrigger(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    if (game.BonusUtility->justRetriggered) game.Stage->PlaySound("RetriggerFX");
}

// A retrigger resumes the win cycle even on an act without awards, which only rolls up and waits for the next spin.
std::string ResumeWinCycle(FreeSpinMeterRollup&) {
    return "winCycle";
}

void Load(Game& game) {
    FreeSpinMeterRollup& rollup = *game.BonusStates.freeSpinMeterRollup;
    rollup.MinimumDuration = LeastSeconds;
    rollup.OnStateStart.Wrap(SoundRetrigger);
    rollup.StateAfterRetrigger = ResumeWinCycle;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
