// The new bet of both stages: the pick act opens the multiplier pick with the free spins' music still playing, since the
// pick's roll-up stops it by name. The system text is updated before the wait for the host.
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
    const host::Act* const act = game.FindCurrentAct();
    if (!act || !IsPickAct(*act)) return "spin";
    Awarded(game);
    BonusWin(game) = WonInFreeGames(game);
    game.BonusUtility->UnderscoreVoice = {};
    return "IntoPick";
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
