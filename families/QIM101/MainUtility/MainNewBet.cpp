// The start-spin step of both stages' new bet: an act without stops in the free games is the jackpot ladder. Unlike the
// common step, the new-bet messages are set while waiting too, and the replay list and the armed gaffe stay.
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Print("{} New Bet!", game.StageName());
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = false;
    game.SystemText->Update->NewBet();
    game.Platform->Input->Enable(false);
    if (game.WAIT_FOR_SERVER_RESPONSE) {
        game.SPIN_BUTTON_WAIT = true;
        game.Print("Waiting for server...");
        return "wait";
    }
    return LadderOrSpin(game);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
