// Once the reels stop: an act with awards is parsed as on spinning reels; one without, whose activators removed cells,
// goes straight to the explosion; the last one rests in idle.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"

namespace rw {
namespace {

std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Event->Trigger("MainSpin:DetermineNextState");
    self.GrabCaptureWins();
    if (self.HasAwards()) {
        utility.tumbling = false;
        if (Spin& main = *game.MainStates.spin; main.ModifyAwardList) main.ModifyAwardList(game.CurrentAct().awards);
        return (*utility.parseAwards)();
    }
    if (self.HasMoreActs()) return "explode";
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
