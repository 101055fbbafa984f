// The canvas's confirmation before maximum-bet play: confirming puts the Max button in the place of MaxOff, and a ticked box
// turns the confirmation off for good.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Canvas/Canvas.h"
#include "host/Host.h"

namespace rw {
namespace {

// Builds the dialog that stands between the MaxOff button and maximum-bet play, and registers it
// under MaxBet among the platform's dialogs. Its buttons live in the dialog's own DialogButtons
// map, which the input update serves and Render draws while the dialog is open. Cancel and Confirm
// both close it through the platform, and OnClose then reads the Checkbox and Confirm buttons to
// decide whether the host is told to stop asking.
Dialog& MaxBet(Game& game) {
    return *game.Platform->Dialogs.at("MaxBet");
}

UIButton& DialogButton(Game& game, std::string_view name) {
    return *MaxBet(game).Ext<DialogButtons>().Buttons.at(std::string(name));
}

void Cancel(UIButton& self) {
    self.game.Platform->CloseDialog();
}

void Confirm(UIButton& self) {
    Game& game = self.game;
    // The two buttons change places by visibility alone, and nothing in this dialog puts MaxOff
    // back; Cancel leaves both as they were.
    CanvasButton(game, "MaxOff").Visible = false;
    CanvasButton(game, "Max").Visible = true;
    game.Platform->CloseDialog();
}

// The new look shows when the button next takes its Up image.
void Tick(UIButton& self) {
    bool& checked = self.Ext<Checkbox>().IsChecked;
    checked = !checked;
    self.Images.Up = checked ? "common_MaxBetCheckbox" : "";
}

// Each opening starts unticked. The shown asset is reset along with the Up image, since otherwise
// the old look could stay until the button's next update.
void OnOpen(Dialog& self) {
    UIButton& box = DialogButton(self.game, "Checkbox");
    box.Ext<Checkbox>().IsChecked = false;
    box.Images.Up = "";
    box.StateAsset = "";
}

void OnClose(Dialog& self) {
    Game& game = self.game;
    // A tick counts only together with a click on Confirm, so a player who ticks the box and then
    // cancels is asked again.
    if (DialogButton(game, "Checkbox").Ext<Checkbox>().IsChecked && DialogButton(game, "Confirm").Clicked)
        Require(game.host.control, "the host's control").DisableMaxBetPopup();
}

void Render(Dialog& self) {
    Game& game = self.game;
    const int layer = game.Layer("Dialog");
    game.Slot->DrawSprite("common_MaxBetDialog", 0, 0, layer, {}, nullptr, 1, 1);
    for (const std::string_view font : {"common_MaxBetAreYouSureText", "common_MaxBetPleaseConfirmText", "common_MaxBetTurnOffAnyTimeText",
                                        "common_MaxBetDoNotShowAgainText"})
        game.Slot->DrawString(font, "", 0, 0, layer, Align::VCenter, {}, 1, 1);
    for (const auto& [name, button] : self.Ext<DialogButtons>().Buttons) {
        // A skipped button loses its label too; a drawn one shares its alpha with the label.
        if (!button->Visible || !button->StateAsset || button->StateAsset->empty()) continue;
        const Tint color = Surface::GenerateColor(button->Alpha, 1, 1, 1);
        game.Slot->DrawSprite(*button->StateAsset, 0, 0, layer, color, nullptr, 1, 1);
        if (button->Label) game.Slot->DrawString(*button->Label, "", 0, 0, layer, Align::VCenter, color, 1, 1);
    }
}

void Load(Game& game) {
    // The rectangles must have been read before this point, because each button is made on one of
    // them.
    const CanvasSettings& settings = game.Platform->Settings->Ext<CanvasSettings>();
    const Ref<Dialog> dialog = game.Make<Dialog>();
    dialog->OnOpen = OnOpen;
    dialog->OnClose = OnClose;
    DialogButtons& buttons = dialog->Ext<DialogButtons>();
    buttons.Render = Render;
    buttons.Buttons["Cancel"] =
        NewUIButton(game, settings.maxBetCancelButton,
                    {"common_MaxBetCancel", "common_MaxBetCancelDown", "common_MaxBetCancelHover", {}, "common_MaxBetCancelText"}, Cancel);
    buttons.Buttons["Confirm"] = NewUIButton(
        game, settings.maxBetConfirmButton,
        {"common_MaxBetConfirm", "common_MaxBetConfirmDown", "common_MaxBetConfirmHover", {}, "common_MaxBetConfirmText"}, Confirm);
    buttons.Buttons["Checkbox"] = NewUIButton(game, settings.maxBetCheckbox, {""}, Tick);
    game.Platform->Dialogs["MaxBet"] = dialog;
}

const Module module{"Platform/Canvas/Dialog_MaxBet", Load};

}  // namespace
}  // namespace rw
