// "paytable": the pages of the pay table over the game, with BACK, NEXT and RETURN TO GAME, returning to the state it
// interrupted.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Paytable.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// The page art is made for a reel area of 838 by 489.
constexpr double PageScaleX = 852.0 / 838.0, PageScaleY = 491.0 / 489.0;

struct PaytableButton {
    const Area& area;
    std::string_view sprite, font, label;
};

void OnStateStart(Paytable& self, State* previous) {
    // Touch and web builds refuse a return button of no area when they load; the development platform takes the layout's
    // as it is, and a pay table opened there with such a button could never be left.
    const Area& back = self.game.Platform->Settings->returnToGameButton;
    if (self.game.IsPrototype() && !(back.width > 0 && back.height > 0))
        Fail("the pay table's return button is {} by {}, so the pay table could not be left", back.width, back.height);
    self.SuspendedState = previous;
    PlatformInput& input = *self.game.Platform->Input;
    self.inputWasEnabled = input.IsEnabled();
    if (self.inputWasEnabled) input.Enable(false);
}

void OnStateEnd(Paytable& self, State*) {
    self.game.Platform->Input->Enable(self.inputWasEnabled);
}

void DrawButtons(Game& game, const List<PaytableButton>& buttons, int layer) {
    InputObject& input = *game.Input;
    const bool held = input.GetMouseButton(MOUSE_LEFT);
    const Point pointer = input.GetMouseCoords();
    bool shownDown = false;
    for (const PaytableButton& button : buttons) {
        const bool down = held && !shownDown && PointInRect(pointer, button.area);
        shownDown = shownDown || down;
        game.Slot->DrawSprite(down ? Cat(button.sprite, "Down") : std::string(button.sprite), button.area.x, button.area.y, layer, {},
                              nullptr, 1, 1);
    }
    for (const PaytableButton& button : buttons)
        game.Slot->DrawString(button.font, button.label, button.area.x + button.area.width / 2, button.area.y + button.area.height / 2,
                              layer, Align::VCenter, {});
}

// Pages wrap around both ways. The way out is tested first: a page button that a layout lays over it cannot hold the pay
// table open.
std::string_view PressedButton(Paytable& self, const PlatformSettings& settings) {
    Game& game = self.game;
    if (game.ButtonPressed(&settings.returnToGameButton)) {
        // A request made while the pay table shows is dropped.
        game.PENDING_PAYTABLE_STATE_REQUEST = false;
        return self.SuspendedState ? std::string_view(self.SuspendedState->Name) : "idle";
    }
    if (game.ButtonPressed(&settings.nextPayButton)) {
        game.PAYTABLE_INDEX = game.PAYTABLE_INDEX + 1 > game.PAYTABLE_IMAGES ? 1 : game.PAYTABLE_INDEX + 1;
    } else if (game.ButtonPressed(&settings.backPayButton)) {
        game.PAYTABLE_INDEX = game.PAYTABLE_INDEX - 1 < 1 ? game.PAYTABLE_IMAGES : game.PAYTABLE_INDEX - 1;
    }
    return "paytable";
}

Ref<State> Show(Paytable& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.DrawSymbols();
    stage.CommonRender();
    const int layer = game.Layer("Paytable");
    PlatformUI& ui = *game.Platform->UI;
    if (game.LYT.IsSet("PRESENTATION.PAYTABLE.REDRAW_BACKGROUND")) ui.DrawAppBackground(layer);
    ui.DrawDimOverlay(layer);
    const Point origin = game.Settings2->reelStripStart;
    game.Slot->DrawSprite(Cat("common_Paytable", game.PAYTABLE_INDEX), origin.x, origin.y, layer, {}, nullptr, PageScaleX, PageScaleY);
    const PlatformSettings& settings = *game.Platform->Settings;
    DrawButtons(game,
                {{settings.backPayButton, "common_BackButton", "common_PaytableBackButtonText", "BACK"},
                 {settings.nextPayButton, "common_NextButton", "common_PaytableNextButtonText", "NEXT"},
                 {settings.returnToGameButton, "common_ReturnButton", "common_PaytableReturnButtonText", "RETURN TO GAME"}},
                layer);
    const std::string next(PressedButton(self, settings));
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    game.PENDING_PAYTABLE_STATE_REQUEST = false;
    game.PAYTABLE_IMAGES = game.host.scenes->GetSceneInt("PAYTABLE_IMAGES", "NUMBER");
    game.PAYTABLE_INDEX = 1;
    const Ref<Paytable> paytable = game.Make<Paytable>("paytable");
    paytable->exec = Show;
    paytable->OnStateStart = OnStateStart;
    paytable->OnStateEnd = OnStateEnd;
    game.MainStates.paytable = paytable;
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
