// The new bet of both stages: the pick act of the free spins starts the pick instead of a spin. Unlike the common one it
// leaves the replay list and the current gaffe alone.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM009/QIM009.h"

namespace rw {

Money& BonusWin(Game& game) {
    return game.BonusUtility->Ext<MultiplierPickUtility>().BonusWin;
}

std::optional<std::string> StartPick(Game& game) {
    const auto results = game.GameResults.find(game.StageName());
    if (results == game.GameResults.end() || results->second.acts.empty() || !IsPickAct(results->second.acts[1])) return std::nullopt;
    return EnterPick(game);
}

std::string EnterPick(Game& game) {
    Awarded(game);
    game.Utility().Ext<MultiplierPickUtility>().BonusWin = WonInFreeGames(game);
    if (game.Ext<PickMusic>().StopsAtPickStart) game.Stage->StopSound("Underscore");
    return "IntoPick";
}

Ref<State> PickAfterWait(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    if (name == "spin")
        if (const std::optional<std::string> pick = StartPick(self.game)) return previous(self, *pick);
    return previous(self, name);
}

namespace {

std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Print("{} New Bet!", game.StageName());
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = false;
    game.Platform->Input->Enable(false);
    if (game.WAIT_FOR_SERVER_RESPONSE) {
        game.SPIN_BUTTON_WAIT = true;
        game.Print("Waiting for server...");
        return "wait";
    }
    if (std::optional<std::string> pick = StartPick(game)) return *pick;
    game.SystemText->Update->NewBet();
    return "spin";
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
