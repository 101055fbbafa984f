// The wheel at rest: the player spins it at the chosen stake, and the game waits for the host's answer.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Wait.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

void DrawWheel(Game& game) {
    (*game.MainUtility->Ext<FortuneDrawing>().DrawFortuneSpinSymbols)();
}

Money HostCredits(Game& game) {
    return Money::TryParse(game.Slot->GetCreditsAsString()).value_or(0);
}

void OnStateStart(FortuneState& self, State*) {
    Game& game = self.game;
    game.Ext<FortuneSpin>().queuedSpin.clear();
    game.Utility().winMeter = 0;
    game.WAIT_FOR_SERVER_RESPONSE = true;
    game.Slot->PlaySound("FWUnderscore", "loop");
}

// The wheel's answer holds the feature spins it queues, which play without a wait of their own: it is checked as the main
// wait checks a spin's.
std::string AcceptAnswer(Game& game) {
    CheckAnswer(*game.MainStates.Slot<rw::Wait>("wait"), game.CurrentResult());
    return "fortuneSpin";
}

std::string SpinPressed(Game& game) {
    StageUtility& stage = game.Utility();
    std::string next = "invalid";
    // The platform asks for no stake that the credits do not cover: it hears no refusal and has no low-credit pop-up, so the
    // wheel stays at rest until coins are put in. A game that hears the host's refusal asks all the same.
    if (BetCovered(game, HostCredits(game))) {
        game.Stage->DoGame();
        if (game.NOT_ENOUGH_CASH) {
            game.NOT_ENOUGH_CASH = false;
            // The wheel's start set the wait, and a refusal answers nothing: left set, it would hold back the host's word on the
            // credits, a purchase's in the pop-up among them, until the next stake's answer had put its win on the meter too.
            game.WAIT_FOR_SERVER_RESPONSE = false;
            game.Slot->PlaySound("lowCredits");
            next = "lowCredits";
        } else if (game.WAIT_FOR_SERVER_RESPONSE) {
            game.Print("Waiting for server...");
            next = "fortuneSpinwait";
        } else if (game.SPIN_RESPONSE_RECEIVED) {
            next = AcceptAnswer(game);
        }
    }
    stage.flags.gaffes = false;
    return next;
}

Ref<State> Idle(FortuneState& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    game.Platform->Input->Update();
    game.Platform->UI->Update();
    game.Ext<FortuneSpin>().CommonRender();
    UpdateGaffeMenu(game);
    DrawWheel(game);
    const Money left = HostCredits(game) - stage.GetBet();
    if (left >= 0) {
        stage.credits = left;
        stage.winMeter = 0;
    }
    return self.DeriveNextState(game.Platform->Input->SpinPressed() ? SpinPressed(game) : "invalid");
}

Ref<State> Wait(FortuneState& self) {
    Game& game = self.game;
    game.Ext<FortuneSpin>().CommonRender();
    DrawWheel(game);
    if (game.WAIT_FOR_SERVER_RESPONSE) return self.DeriveNextState("invalid");
    // An answer without a result (refused, or the server failed) puts the wheel back at rest.
    if (!game.SPIN_RESPONSE_RECEIVED) {
        game.SERVER_ERROR_MESSAGE.reset();
        return self.DeriveNextState("fortuneSpinIdle");
    }
    return self.DeriveNextState(AcceptAnswer(game));
}

void Load(Game& game) {
    const Ref<FortuneState> idle = AddFortuneState(game, "fortuneSpinIdle");
    idle->OnStateStart = OnStateStart;
    idle->exec = Idle;
    AddFortuneState(game, "fortuneSpinwait")->exec = Wait;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainFortuneSpinIdle", Load};

}  // namespace
}  // namespace rw
