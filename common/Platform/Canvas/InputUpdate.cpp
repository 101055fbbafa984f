// The web canvas's input of each frame: the developer keys, the pointer over the buttons, the spin press and the controls.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

// Turns the frame's keys and pointer into button states, and answers the game states' question
// whether spin was pressed. Update runs the developer keys, then lets the active buttons take the
// pointer, and last forces the pressed look where a wait is on. SpinPressed and CanvasClicked
// later read the Clicked flags that the buttons hold. An open dialog takes the pointer from the
// canvas's buttons and blocks the spin press.
UIButton& CanvasButton(Game& game, std::string_view name) {
    auto& buttons = game.Platform->UI->Ext<CanvasUI>().Buttons;
    const auto found = buttons.find(name);
    if (found == buttons.end() || !found->second) Fail("the canvas has no button \"{}\"", name);
    return *found->second;
}

std::map<std::string, Ref<UIButton>, std::less<>>& ActiveButtons(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    if (ui.ActiveDialog) return ui.ActiveDialog->Ext<DialogButtons>().Buttons;
    return ui.Ext<CanvasUI>().Buttons;
}

// A name without a button counts as not clicked, where CanvasButton would fail.
bool CanvasClicked(Game& game, std::string_view name) {
    auto& buttons = game.Platform->UI->Ext<CanvasUI>().Buttons;
    const auto found = buttons.find(name);
    return found != buttons.end() && found->second && found->second->Clicked;
}

bool CanvasSpinClicked(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    // Noted before the dialog test, so the space bar is recorded even while an open dialog makes
    // the answer false.
    ui.SpaceBar = game.Input->GetBufferedKey(KEY_SPACE);
    return !ui.ActiveDialog && (CanvasClicked(game, "Spin") || CanvasClicked(game, "Max") || ui.SpaceBar);
}

namespace {

// The first key that matches acts; F5 stands apart.
void DeveloperKeys(Game& game) {
    StageUtility& stage = game.Utility();
    InputObject& input = *game.Input;
    if (input.GetBufferedKey(KEY_G)) {
        if (EitherKeyHeld(game, KEY_LSHIFT, KEY_RSHIFT))
            stage.flags.gaffes = !stage.flags.gaffes;
        else
            stage.flags.symbols = !stage.flags.symbols;
    } else if (input.GetBufferedKey(KEY_P)) {
        stage.flags.pays = !stage.flags.pays;
    } else if (game.InBonus() && input.GetBufferedKey(KEY_0)) {
        game.Platform->Input->Ext<CanvasInput>().SkipBonus();
    }
    if (input.GetBufferedKey(KEY_F5)) {
        // The layout goes first, so that the settings then read their rectangles from the reloaded
        // one.
        if (game.host.developer) game.host.developer->ReloadLayout();
        game.Platform->Settings->Reload();
    }
}

void Update(PlatformInput& self) {
    Game& game = self.game;
    DeveloperKeys(game);
    CanvasUI& ui = game.Platform->UI->Ext<CanvasUI>();
    // Before Init has made the buttons there is nothing to update, and CanvasButton below would
    // fail.
    if (ui.Buttons.empty()) return;
    const Point pointer = game.Input->GetMouseCoords();
    const bool down = game.Input->GetMouseButton(MOUSE_LEFT), released = game.Input->GetMouseButtonReleased(MOUSE_LEFT);
    // The map is chosen once: if a click closes the dialog midway, the loop goes on over the same
    // buttons, which the platform's Dialogs table keeps alive.
    for (auto& [name, button] : ActiveButtons(game)) button->Update(pointer, down, released);
    // Comes after the loop, because the buttons' own updates would otherwise replace the pressed
    // look.
    if (game.SPIN_BUTTON_WAIT || game.Input->GetBufferedKey(KEY_SPACE)) {
        UIButton& spin = CanvasButton(game, "Spin");
        spin.StateAsset = spin.Images.Down;
    }
    if (game.MAX_BUTTON_WAIT) {
        UIButton& max = CanvasButton(game, "Max");
        max.StateAsset = max.Images.Down;
    }
}

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    const bool pressed = CanvasSpinClicked(game);
    // Only a press restarts the activity timer; merely asking does not.
    if (pressed) game.Platform->SpinActivityTimer = game.Now();
    return pressed;
}

// Also during autoplay.
void Enable(PlatformInput& self, bool show) {
    self.game.Slot->EnableWidget("NavBar", show);
    self.Ext<CanvasInput>().enabled = show;
}

bool IsEnabled(PlatformInput& self) {
    return self.Ext<CanvasInput>().enabled;
}

void SkipBonus(PlatformInput& self) {
    SkipToEndOfBonus(self.game, true);
}

void Load(Game& game) {
    // The idle and win-cycle exits read SpinsRemaining from this object without a null test.
    game.Autoplay = game.Make<Autoplay>();
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.SpinPressed = SpinPressed;
    input.Enable = Enable;
    input.IsEnabled = IsEnabled;
    input.Ext<CanvasInput>().SkipBonus = SkipBonus;
}

const Module module{"Platform/Canvas/InputUpdate", Load};

}  // namespace
}  // namespace rw
