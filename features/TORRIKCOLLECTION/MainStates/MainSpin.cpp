// The spin's choice once the reels stop: a last act that paid nothing goes into the torrik queue while it has torriks to
// present. Made on the main state, so that the bonus copy, where the queue runs, has it too.
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/SystemText.h"
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

namespace rw {
namespace {

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (self.HasAwards()) return (*utility.parseAwards)();
    if (self.HasMoreActs()) {
        const std::string next = (*utility.finishAct)(true);
        self.ReturnToSpin(next);
        return next;
    }
    if (EntersTorrikQueue(game)) return "PreEasing";
    game.Autoplay->TimeOfLastSpin = game.Now();
    if (game.StageName() == "Main") game.SystemText->Update->GameOver();
    return "idle";
}

void Load(Game& game) {
    game.MainStates.spin->DetermineNextState = DetermineNextState;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
