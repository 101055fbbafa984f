// The web canvas's ways out of idle: autoplay at any time; otherwise, with no transition playing, the spin press, the gaffe
// menu's keys, the pay-table request and a line change, tried in that order.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {

// Decides which state the main stage's idle goes to next. CanvasIdleExitName starts from the
// proposed name, lets autoplay and then the player's input replace it, and DeriveNextState hands
// the result to the slot's own rule. The name is returned apart from the state so that other
// states can reuse the same exits.
bool ControlG(Game& game) {
    return game.Input->GetBufferedKey(KEY_G) && EitherKeyHeld(game, KEY_LCONTROL, KEY_RCONTROL);
}

std::string CanvasIdleExitName(Game& game, std::string_view name) {
    game.UI_ACTIVE = true;
    StageUtility& stage = game.Utility();
    std::string next(name);
    if (game.Autoplay->SpinsRemaining > 0) {
        const IdleDecision autoplay = IdleAutoplay(game, name);
        // A final autoplay decision ends the frame's work here, so neither the input nor the gaffe
        // update below is reached.
        if (autoplay.final) return *autoplay.next;
    }
    if (!game.TransitionPlaying) {
        // The count is tested first, so during autoplay SpinPressed is not called and its activity
        // timer stays untouched.
        if (game.Autoplay->SpinsRemaining == 0 && game.Platform->Input->SpinPressed()) {
            stage.flags.gaffes = false;
            next = (*stage.newBet)();
            game.Slot->PlaySound("ReBet");
        } else if (ControlG(game)) {
            stage.flags.gaffes = !stage.flags.gaffes;
        } else if (game.PENDING_PAYTABLE_STATE_REQUEST) {
            next = "paytable";
            game.PAYTABLE_INDEX = 1;
            // Cleared once used, or idle would open the pay table again on its return. A request
            // that loses to a spin press stays pending.
            game.PENDING_PAYTABLE_STATE_REQUEST = false;
        } else if (BetKeysAct(game) && game.Bet->CheckLineChange()) {
            next = "paylineSelect";
        }
    }
    if (!PointerHeldOn(game, game.Platform->Settings->Ext<MobileSettings>().spinButton)) game.Gaffe->Update();
    return next;
}

namespace {

Ref<State> DeriveNextState(State& self, std::string_view name) {
    return self.game.SlotState->DeriveNextState(self, CanvasIdleExitName(self.game, name));
}

void Load(Game& game) {
    if (const Ref<State> idle = game.MainStates.Find("idle")) idle->DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Canvas/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
