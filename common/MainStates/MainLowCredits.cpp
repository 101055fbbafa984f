// "lowCredits": the pop-up after a refused bet, with its buy and play buttons.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/LowCredits.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Only the sprite takes its position from the button's area; the label is passed 0, 0, so moving
// the area does not change the arguments of the text call.
void DrawButton(LowCredits& self, std::string_view sprite, const Area& button, std::string_view font, std::string_view text, int layer) {
    SlotObject& slot = *self.game.Slot;
    slot.DrawSprite(sprite, button.x, button.y, layer, {}, nullptr, 1, 1);
    slot.DrawString(font, text, 0, 0, layer, self.textAlignment, {});
}

// Draws the pop-up and reads its buttons in one pass, then returns the name of the next state.
// Returning "lowCredits" keeps the pop-up open for another frame.
std::string Choose(LowCredits& self) {
    Game& game = self.game;
    const Area& buy = game.Platform->Settings->buyButton;
    const Area& play = game.Platform->Settings->playButton;
    const int layer = game.Layer("LowCreditsPopup");
    SlotObject& slot = *game.Slot;
    slot.DrawSprite("common_LowCreditsPopup", 390, 220, layer, {}, nullptr, 1, 1);
    slot.DrawString("common_LowCreditsText", "Credits Running Low", 0, 0, layer, self.textAlignment, {});

    std::string buySprite = "common_BuyButton", playSprite = "common_PlayButton";
    // At most one button is shown pressed; if the two areas overlapped, buy would win, here and in
    // the press tests below.
    if (PointerHeldOn(game, buy)) {
        buySprite += "Down";
    } else if (PointerHeldOn(game, play)) {
        playSprite += "Down";
        slot.PlaySound("lowCreditsLoop");
    }
    DrawButton(self, buySprite, buy, "common_LowCreditsBuyText", "Buy Credits", layer);
    DrawButton(self, playSprite, play, "common_LowCreditsPlayText", "Keep Playing", layer);

    PlatformInput& input = *game.Platform->Input;
    // Set again on each frame the pop-up is up. Both ways out below turn the UI flag and the input
    // back on, and any new exit has to do the same.
    game.UI_ACTIVE = false;
    input.Enable(false);
    if (game.ButtonPressed(&buy)) {
        slot.SetBusyState(false);
        input.Enable(true);
        self.LogChoice("buy_clicked");
        slot.OpenCoinStore();
        game.UI_ACTIVE = true;
        return "idle";
    }
    if (game.ButtonPressed(&play)) {
        // Autoplay may be null. Where it exists, its remaining spins are set to zero before the
        // state returns to idle.
        if (game.Autoplay) game.Autoplay->SpinsRemaining = 0;
        game.USE_MAX_BET();
        game.UI_ACTIVE = true;
        input.Enable(true);
        self.LogChoice("play_clicked");
        return "idle";
    }
    return "lowCredits";
}

void LogChoice(LowCredits& self, std::string_view event) {
    self.game.Slot->LogAnalyticsEvent(event);
}

Ref<State> LowCreditsFrame(LowCredits& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    // Choose draws as well as decides, so it runs once a frame, after the symbols and the common
    // scene that the pop-up covers.
    return self.DeriveNextState(Choose(self));
}

void Load(Game& game) {
    const Ref<LowCredits> lowCredits = game.Make<LowCredits>("lowCredits");
    lowCredits->exec = LowCreditsFrame;
    lowCredits->LogChoice = LogChoice;
    game.MainStates.lowCredits = lowCredits;
}

const Module module{"MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
