// The development platform's way out of idle: a spin press, a downward swipe over the reels, a long hold on the gaffe menu,
// the paytable request or a bet key.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {

namespace {

// The checks run in order of priority, and an earlier one that returns keeps the later ones from
// being asked on that frame.
std::string IdleInput(Game& game, std::string_view proposed) {
    StageUtility& stage = game.Utility();
    Prototype& prototype = game.Ext<Prototype>();
    // Outside gaffes and replays, a swipe settles the frame whatever its outcome: buttons, the
    // paytable request and bet keys wait.
    if (game.SWIPE_DATA && !stage.flags.gaffes && !stage.flags.replays) {
        const host::Swipe& swipe = *game.SWIPE_DATA;
        if (!DownwardOnReels(game, swipe)) return std::string(proposed);
        // The test is strict: at the default distance of 80, a swipe from y 300 to 380 is too
        // short and one to 381 spins.
        if (swipe.endY - swipe.startY > prototype.MIN_SPIN_SWIPE_DISTANCE) {
            prototype.SWIPE_TO_SPIN = true;
            return (*stage.newBet)();
        }
        game.Print("...but swipe was too short to count");
        return std::string(proposed);
    }
    if (game.Platform->Input->SpinPressed() || GaffeHeld(game)) {
        stage.flags.gaffes = false;
        std::string next = (*stage.newBet)();
        game.Slot->PlaySound("ReBet");
        // Without this the finished hold could still satisfy GaffeHeld on the next frame and ask
        // for another bet.
        game.Gaffe->ClearMouseHeldDuration();
        return next;
    }
    if (game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().gaffeButton)) {
        stage.flags.gaffes = true;
        return std::string(proposed);
    }
    if (TakePaytableRequest(game)) return "paytable";
    std::string next(proposed);
    if (!BetKeysAct(game)) return next;
    if (game.Bet->CheckLineChange()) next = "paylineSelect";
    // Asked even after a line change, its result unused: a multiplier change applies at once and
    // leaves the state name alone.
    game.Bet->CheckLevelChange();
    return next;
}

Ref<State> DeriveNextState(State& self, std::string_view name) {
    return self.game.SlotState->DeriveNextState(self, IdleExitName(self.game, name));
}

void Load(Game& game) {
    // Assigning replaces the state's earlier exit instead of wrapping it.
    if (const Ref<State> idle = game.MainStates.Find("idle")) idle->DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Prototype/MainStates/MainIdle", Load};

}  // namespace

std::string IdleExitName(Game& game, std::string_view name) {
    // During a transition no idle input is read, yet the gaffe menu below still updates.
    std::string next = game.TransitionPlaying ? std::string(name) : IdleInput(game, name);
    UpdateGaffeMenu(game);
    return next;
}

bool TakePaytableRequest(Game& game) {
    // While the gaffe run is pointing, the request stays set and is tried again on a later call.
    if (!game.PENDING_PAYTABLE_STATE_REQUEST || GaffeRunPointing(game)) return false;
    game.PAYTABLE_INDEX = 1;
    game.PENDING_PAYTABLE_STATE_REQUEST = false;
    return true;
}

bool BetKeysAct(Game& game) {
    return !(game.CurrentMainState && game.CurrentMainState->Name == "returnFromBonus");
}

// Holding the mouse on the spin button is not a hold on the gaffe menu.
void UpdateGaffeMenu(Game& game) {
    if (!(game.Input->GetMouseButton(MOUSE_LEFT) && MouseIn(game, game.Platform->Settings->Ext<PrototypeSettings>().spinButton)))
        game.Gaffe->Update();
}

bool GaffeHeld(Game& game) {
    return game.Gaffe->GetMouseHeldDuration() >= game.Gaffe->DurationToSpin;
}

}  // namespace rw
