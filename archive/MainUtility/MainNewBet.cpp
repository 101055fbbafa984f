// The older new bet: off the prototype a tournament spends a spin first (or ends), and a spin starts without closing the
// developer's gaffe. A request that the host refuses for want of credits gives the bet back to the meter, and an answer that
// the host gives at once is checked as the wait checks a later one.
#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

std::string SpendThenBet(Previous<&NewBet::exec> previous, NewBet& self) {
    Game& game = self.game;
    if (!game.IsPrototype())
        if (const std::optional<std::string> stay = SpendTournamentSpin(game)) return *stay;
    const std::string next = previous(self);
    // The host refused the spin: it took no bet, so the meter shows what the host holds.
    bool& taken = game.MainUtility->Ext<BetOnMeter>().taken;
    if (next == "lowCredits" && !game.InBonus() && std::exchange(taken, false)) game.Utility().credits = game.Slot->GetCredits();
    return next;
}

std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Print("{} New Bet!", game.StageName());
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = utility.flags.replays = false;
    game.Platform->Input->Enable(false);
    if (game.WAIT_FOR_SERVER_RESPONSE) {
        game.SPIN_BUTTON_WAIT = true;
        game.Print("Waiting for server...");
        return "wait";
    }
    // An answer given at once is checked as the wait checks one that comes later.
    if (game.GameResults.contains(game.StageName())) CheckAnswer(*game.MainStates.wait, game.CurrentResult());
    game.SystemText->Update->NewBet();
    return "spin";
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.exec.Wrap(SpendThenBet);
    newBet.StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
