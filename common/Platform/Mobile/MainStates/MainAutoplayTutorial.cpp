// "autoplayTutorial": how autoplay starts, shown over the game until the player presses OK, which the host remembers.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Drawn in this order on one layer, all at the origin. The OK button's text is not among them,
// because it has to be drawn after the button's sprite.
constexpr std::string_view texts[] = {"common_TutorialTopText",   "common_TutorialHeader1",    "common_TutorialHeader2",
                                      "common_TutorialHeader3",   "common_TutorialText1",      "common_TutorialText2A",
                                      "common_TutorialText2B",    "common_TutorialText3",      "common_TutorialSpinBtn",
                                      "common_TutorialLinesText", "common_TutorialPerLineText"};

// The reels and the common parts are drawn first, so the pop-up lies over a complete game picture.
// The state keeps itself running by proposing its own name each frame until OK is pressed.
Ref<State> Body(State& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    (*stage.DrawSymbols)();
    (*stage.CommonRender)();
    const int layer = game.Layer("AutoplayTutorial");
    game.Slot->DrawSprite("common_AutoplayPopup", 0, 0, layer, {}, nullptr, 1, 1);
    for (const std::string_view text : texts) game.Slot->DrawString(text, "", 0, 0, layer, Align::Left, {}, 1, 1);
    const Area& ok = game.Platform->Settings->Ext<MobileSettings>().autoplayPopup_OK;
    game.Slot->DrawSprite(PointerHeldOn(game, ok) ? "common_AutoplayOKButtonDown" : "common_AutoplayOKButton", ok.x, ok.y, layer, {},
                          nullptr, 1, 1);
    game.Slot->DrawString("common_AutoplayOKButtonText", "Derp", 0, 0, layer, Align::VCenter, {}, 1, 1);
    game.UI_ACTIVE = false;
    std::string next = "autoplayTutorial";
    if (game.ButtonPressed(&ok)) {
        next = "idle";
        // The host's control is required only here, on the press, and not while the pop-up is
        // merely shown.
        Require(game.host.control, "the host's control").RegistrySet("AutoplayTutorial", "1");
        game.UI_ACTIVE = true;
    }
    // Repeated in every frame, the one with the OK press included, because the state's start does
    // nothing. OnStateEnd is the counterpart that gives the input back, so a way out that bypassed
    // it would leave the controls off.
    game.Platform->Input->Enable(false);
    return self.DeriveNextState(next);
}

void Nothing(State&, State*) {}

void OnStateEnd(State& self, State*) {
    self.game.Platform->Input->Enable(true);
}

void Load(Game& game) {
    const Ref<State> state = game.Make<State>("autoplayTutorial");
    state->exec = Body;
    state->OnStateStart = Nothing;
    state->OnStateEnd = OnStateEnd;
    game.MainStates.Slot<State>("autoplayTutorial") = state;
}

const Module module{"Platform/Mobile/MainStates/MainAutoplayTutorial", Load};

}  // namespace
}  // namespace rw
