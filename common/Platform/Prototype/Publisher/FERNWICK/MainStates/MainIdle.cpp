// The cabinet's way out of the base game's idle: spin, swipe, gaffe menu, pay table, bet keys, the fortune button, and in
// the fortune game the hand-back to the stake pick.
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

// Checks the player's input in a fixed order and returns at the first match, so a swipe outranks a
// press, and a press outranks the gaffe button, the pay table and the bet keys. DeriveNextState
// feeds it the proposed state and passes the outcome to SlotState. The helpers at the end draw the
// base game under transitions and build the hand-back to the stake pick.
std::string Input(Game& game, std::string_view proposed) {
    StageUtility& stage = game.Utility();
    Prototype& prototype = game.Ext<Prototype>();
    std::string next(proposed);
    // In the fortune game no swipe or press starts a bet: the fortune choice is in force until the way back to the base game.
    const bool fortune = Fortune(game).inFortuneSpin;
    if (!fortune && game.SWIPE_DATA && !stage.flags.gaffes && !stage.flags.replays) {
        const host::Swipe& swipe = *game.SWIPE_DATA;
        if (!DownwardOnReels(game, swipe)) return next;
        // A swipe from 300 to 420 measures 120 and must exceed the minimum; an equal distance is
        // too short.
        if (swipe.endY - swipe.startY > prototype.MIN_SPIN_SWIPE_DISTANCE) {
            prototype.SWIPE_TO_SPIN = true;
            return (*stage.newBet)();
        }
        game.Print("...but swipe was too short to count");
        return next;
    }
    if (!fortune && (game.Platform->Input->SpinPressed() || GaffeHeld(game))) {
        stage.flags.gaffes = false;
        // The gaffes flag is already cleared when newBet runs, and the sound plays whatever state
        // newBet returns.
        next = (*stage.newBet)();
        game.Slot->PlaySound("ReBet");
        game.Gaffe->ClearMouseHeldDuration();
        return next;
    }
    if (game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().gaffeButton)) {
        stage.flags.gaffes = true;
        return next;
    }
    if (TakePaytableRequest(game)) return "paytable";
    // The fortune game does not rest here: any proposal but the bonus win cycle's return becomes
    // the hand-back.
    if (fortune && next != "returnFromBonusWinCycle") return HandBackToStakePick(game);
    if (game.Bet->CheckLineChange()) {
        next = "paylineSelect";
    } else if (game.Bet->Ext<FernwickBet>().CheckFortuneSpin()) {
        game.Print("start fortune spin");
        next = "fortuneSpinIntro";
        game.Print("nextState: {}", next);
    }
    // Reached after a line change or the fortune button too, without altering the state they
    // chose.
    game.Bet->CheckLevelChange();
    return next;
}

Ref<State> DeriveNextState(State& self, std::string_view name) {
    Game& game = self.game;
    // While a transition plays, the proposed state passes through and no input is read.
    const std::string next = game.TransitionPlaying ? std::string(name) : Input(game, name);
    UpdateGaffeMenu(game);
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    const Ref<State> idle = game.MainStates.Find("idle");
    if (!idle) return;
    idle->DeriveNextState = DeriveNextState;
    idle->TransitionCallback = DrawStateBeneath;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainIdle", Load};

}  // namespace

void DrawStateBeneath(State& self) {
    StageUtility& stage = self.game.Utility();
    (*stage.CommonRender)();
    (*stage.DrawSymbols)();
}

// The default transition when a hand-back names none.
std::string StageTransitionName(Game& game) {
    return game.InBonus() ? "FortuneSpinIntoBonus" : "FortuneSpinFeature";
}

// A win meter of 250 picks FortunePickStake and 0 picks FortunePickStakeNoWin, so the meter must
// still hold the win when this is called.
std::string HandBackToStakePick(Game& game, std::optional<std::string> transition) {
    const std::string_view feature = game.Utility().winMeter > 0 ? "FortunePickStake" : "FortunePickStakeNoWin";
    return Fortune(game).GoToFeatureTransition("fortuneSpinPickStake", feature, transition ? *transition : StageTransitionName(game));
}

}  // namespace rw
