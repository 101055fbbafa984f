// The phone's ways out of idle: autoplay, a downward swipe over the reels, the spin press, the gaffe menu, the paytable
// request, a bet change and a replay, tried in that order; the first that applies decides the frame.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/MobileStates.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

using Decision = IdleDecision;

}  // namespace

// While TimeOfLastSpin is 0, the frame only stamps it and stays. After that an untouched run,
// SpinsRemaining equal to SpinLimit, bets without waiting. A run in progress has to pass the
// pause: stamped at 100 with 50 between spins, it still stays at 150 and bets at 151.
IdleDecision IdleAutoplay(Game& game, std::string_view name) {
    Autoplay& autoplay = *game.Autoplay;
    if (autoplay.TimeOfLastSpin == 0) {
        autoplay.TimeOfLastSpin = game.Now();
        return {std::string(name)};
    }
    const bool justArmed = autoplay.SpinsRemaining == autoplay.SpinLimit;
    if (game.Now() <= autoplay.TimeOfLastSpin + autoplay.TimeBetweenSpins && !justArmed) return {std::string(name)};
    // A bet made inside a bonus does not use up one of the run's spins.
    if (!game.InBonus()) {
        --autoplay.SpinsRemaining;
        game.Print("Autoplay spins remaining: {}", autoplay.SpinsRemaining);
    }
    return {(*game.Utility().newBet)(), true};
}

namespace {

// The swipe has to start inside the reel area; where it ends matters only for its length. The
// length must exceed the minimum, so a swipe of exactly that distance does not bet.
std::string SwipeSpin(Game& game, std::string_view name) {
    const host::Swipe& swipe = *game.SWIPE_DATA;
    const bool downward = swipe.startY < swipe.endY;
    if (!downward || !PointInRect({swipe.startX, swipe.startY}, game.Platform->Settings->reelArea)) return std::string(name);
    if (swipe.endY - swipe.startY > game.Platform->MIN_SPIN_SWIPE_DISTANCE) {
        game.Platform->SWIPE_TO_SPIN = true;
        return (*game.Utility().newBet)();
    }
    game.Print("...but swipe was too short to count");
    return std::string(name);
}

// The flag is refreshed for the next spin, but this one goes ahead either way: when the host has
// no further gaffe, or there is no developer host, the current frame still spins once and the run
// then stops.
bool AutomatedSpin(Game& game) {
    if (!game.ShouldSlamEverything || !game.FrameScraped) return false;
    game.ShouldSlamEverything = game.host.developer && game.host.developer->AdvanceAutomatedGaffe();
    return true;
}

Decision Rules(State& self, std::string_view name) {
    Game& game = self.game;
    if (game.Autoplay->SpinsRemaining > 0) return IdleAutoplay(game, name);
    return IdleInputRules(game, name);
}

}  // namespace

IdleDecision IdleInputRules(Game& game, std::string_view name) {
    StageUtility& stage = game.Utility();
    if (game.SWIPE_DATA && !stage.flags.gaffes && !stage.flags.replays) return {SwipeSpin(game, name)};
    // The spin press is tested first, so a frame with a press does not advance the automated run.
    // Rules comes here only with no autoplay spins left; the test on SpinsRemaining guards other
    // callers.
    if (game.Autoplay->SpinsRemaining <= 0 && (game.Platform->Input->SpinPressed() || AutomatedSpin(game))) {
        stage.flags.gaffes = false;
        std::string next = (*stage.newBet)();
        game.Slot->PlaySound("ReBet");
        return {next};
    }
    if (game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().gaffeButton)) {
        stage.flags.gaffes = true;
        return {};
    }
    if (game.PENDING_PAYTABLE_STATE_REQUEST) {
        game.PAYTABLE_INDEX = 1;
        // The request is cleared as it is taken, otherwise idle would open the pay table again on
        // its return.
        game.PENDING_PAYTABLE_STATE_REQUEST = false;
        game.Platform->UI->DrawDimOverlay(game.LYT.Int("LAYERS.Paytable"));
        return {"paytable"};
    }
    if (game.MainUtility->BetLevelChanged) return {"paylineSelect"};
    if (game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) return {stage.newBet->Replay()};
    return {};
}

namespace {

// NameFromIdleExit calls this too, with idle as `self`, so the rules and their side effects also
// run while the win cycle after a bonus waits. An empty decision keeps the proposed name, and a
// final one leaves before the gaffe menu is updated.
Ref<State> DeriveNextState(State& self, std::string_view name) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    Decision decision;
    if (self.Ext<MobileIdle>().AcceptsInput()) decision = self.Ext<IdleRules>().Rules(name);
    const std::string next = decision.next.value_or(std::string(name));
    if (decision.final) return game.SlotState->DeriveNextState(self, next);
    // Holding the spin button is not a hold on the gaffe menu.
    if (!PointerHeldOn(game, game.Platform->Settings->Ext<MobileSettings>().spinButton)) game.Gaffe->Update();
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    if (const Ref<State> idle = game.MainStates.Find("idle")) {
        idle->DeriveNextState = DeriveNextState;
        idle->Ext<MobileIdle>().AcceptsInput = [](State& self) { return IdleRulesApply(self.game); };
        idle->Ext<IdleRules>().Rules = Rules;
    }
}

const Module module{"Platform/Mobile/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
