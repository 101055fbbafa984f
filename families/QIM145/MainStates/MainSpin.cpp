// Once the reels stop, award parsing decides at once: no shadow state is asked about the awards, no award-list hook runs and
// no event is raised. An act without awards goes on to the next act, whose reels start from this state again, or rests.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    self.GrabCaptureWins();
    if (!game.CurrentAct().awards.empty()) return (*utility.parseAwards)();
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        self.ReturnToSpin(next);
        return next;
    }
    if (game.Autoplay) game.Autoplay->TimeOfLastSpin = game.Now();
    if (!game.InBonus()) game.SystemText->Update->GameOver();
    return "idle";
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.DetermineNextState = DetermineNextState;
    spin.ReturnToSpin.Wrap(ReturnToSpinInPlace);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
