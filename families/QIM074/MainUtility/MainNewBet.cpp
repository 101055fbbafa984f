// The new bet of both stages: the pick act of the free spins opens the multiplier pick in place of a spin. Unlike the
// common one it leaves the replay list and the current gaffe alone.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = false;
    game.SystemText->Update->NewBet();
    game.Platform->Input->Enable(false);
    if (game.WAIT_FOR_SERVER_RESPONSE) {
        game.SPIN_BUTTON_WAIT = true;
        game.Print("Waiting for server...");
        return "wait";
    }
    if (std::optional<std::string> pick = StartPick(game)) {
        game.BonusUtility->UnderscoreVoice = {};
        return *pick;
    }
    return "spin";
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
