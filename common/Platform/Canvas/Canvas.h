#pragma once

#include <map>
#include <string>

#include "common/Library/State.h"
#include "common/Library/UIButton.h"
#include "common/Platform.h"
#include "core/Money.h"

namespace rw {

// The canvas's interface, input, settings, level-up and payline modules, and its main stage's overrides, which both
// generations' roots share.
void LoadCanvasRoot(Game& game);

// The canvas's part of `Input` of the platform.
struct CanvasInput : Extension<PlatformInput> {
    bool enabled = true;
    // The developer's bonus skip, key 0 in the bonus stage.
    HOOK(SkipBonus, void());
};

// The web canvas's rectangles, read again by every Reload; a button keeps the rectangle that it was made on.
struct CanvasSettings : Extension<PlatformSettings> {
    Ref<ButtonRect> spinButton, maxButton, autoplay, autoplayToggle, paytableButton, incLinesButton, decLinesButton, incBetMultButton,
        decBetMultButton, buyCreditsButton, cashOutButton, nextPayButton, backPayButton, returnToGameButton, buyButton, playButton,
        gameOKButton, playerOKButton, maxBetConfirmButton, maxBetCancelButton, maxBetCheckbox;
};

// The canvas's meters and buttons: `UI` of the platform.
struct CanvasUI : Extension<PlatformUI> {
    Money Credits;
    std::string Win;
    // By name; made by Init.
    std::map<std::string, Ref<UIButton>, std::less<>> Buttons;
    // Autoplay was switched on; family layers report it to the host.
    bool Autoplay = false;

    HOOK(DrawButtons, void());
    HOOK(DrawUserInterface, void());
    HOOK(DrawMetagame, void());
    HOOK(DrawSystemMessages, void());
    HOOK(GetTopFeatureText, std::string());
    HOOK(GetBottomFeatureText, std::string());
    HOOK(DrawSingleFeatureOverlay, void(std::optional<int> layer));
    HOOK(DrawDoubleFeatureOverlay, void(std::optional<int> layer));
    HOOK(DrawCreditOverlay, void(std::optional<int> layer));
    HOOK(DrawFeatureMeters, void(std::optional<int> layer));
    HOOK(BetOptionFormatter, std::string(double value));
};

// The canvas's buttons of a dialog.
struct DialogButtons : Extension<Dialog> {
    std::map<std::string, Ref<UIButton>, std::less<>> Buttons;
    HOOK(Render, void());
};

// Whether a ticked box: the maximum-bet dialog's checkbox.
struct Checkbox : Extension<UIButton> {
    bool IsChecked = false;
};

// The canvas's idle exit: the name that its rules make of the name that a state proposes.
std::string CanvasIdleExitName(Game& game, std::string_view name);
// Key G with either control key held: the gaffe menu opens or closes.
bool ControlG(Game& game);

// The animate exit of both stages: a spin press slams the animation.
Ref<State> CanvasSlamOnPress(Previous<&State::DeriveNextState> previous, State& self, std::string_view name);

// The button of that name, which must exist.
UIButton& CanvasButton(Game& game, std::string_view name);
// The buttons that take the pointer now: the open dialog's, else the canvas's.
std::map<std::string, Ref<UIButton>, std::less<>>& ActiveButtons(Game& game);
// Clicked in this frame, visible or not.
bool CanvasClicked(Game& game, std::string_view name);
// The spin button, the maximum-bet button or the space bar this frame, while no dialog is open; it notes the space bar.
bool CanvasSpinClicked(Game& game);

// The canvas's part of its win cycles: `winCycle.Ext<CanvasWinCycle>()`.
struct CanvasWinCycle : Extension<State> {
    // Called as the win cycle is left for another state, with that state's name; nothing unless a layer gives it a body.
    HOOK(OnWinCycleLeft, void(std::string_view next));
};

}  // namespace rw
