// The phone's input of each frame: tap to slam, the busy report to the host, the spin press and the player's controls.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Update(PlatformInput& self) {
    Game& game = self.game;
    if (self.customUpdate) self.customUpdate();
    // A paytable request made while a pop-up holds the interface is dropped.
    if (!game.UI_ACTIVE) game.PENDING_PAYTABLE_STATE_REQUEST = false;
    // A tap on the spin button is left to the state's own handling.
    if (game.RollupPlayer->IsRollingUp() && !self.SpinPressed() && game.Input->GetMouseButtonReleased(MOUSE_LEFT))
        self.HandleSlamAnyWhere();
    game.Slot->SetBusyState(MobileBusy(game));
    game.Slot->SetInBonus(game.InBonus());
    StageUtility& utility = game.Utility();
    if (game.Input->GetBufferedKey(KEY_F1)) utility.flags.shortcuts = !utility.flags.shortcuts;
    if (utility.flags.shortcuts && self.SpinPressed()) utility.flags.shortcuts = false;
    // A menu row acts only in the frame in which it was chosen.
    game.MainUtility->shortcutSelected = -1;
}

void SlamRollup(PlatformInput& self) {
    self.game.RollupPlayer->Slam();
}

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    const bool pressed =
        game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton) || (game.ShouldSlamEverything && game.InBonus());
    if (pressed) game.Platform->SpinActivityTimer = game.Now();
    return pressed;
}

// Enabling waits for the end of autoplay, so the controls stay off through the whole run.
void Enable(PlatformInput& self, bool show) {
    Game& game = self.game;
    if (game.Autoplay->SpinsRemaining != 0 && show) return;
    game.Slot->EnableNavBar(show);
    for (const std::string_view widget : MobileLineWidgets) game.Slot->ShowWidget(widget, show);
    self.Ext<MobileInput>().enabled = show;
}

bool IsEnabled(PlatformInput& self) {
    return self.Ext<MobileInput>().enabled;
}

bool ShortcutPressed(PlatformInput& self, std::string_view key) {
    const int row = self.game.MainUtility->shortcutSelected;
    const std::vector<MobileInput::Shortcut>& rows = self.Ext<MobileInput>().ShortcutList;
    return row > 0 && row <= static_cast<int>(rows.size()) && rows[row - 1].key == key;
}

void Load(Game& game) {
    game.Autoplay = game.Make<Autoplay>();
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.HandleSlamAnyWhere = SlamRollup;
    input.SpinPressed = SpinPressed;
    input.Enable = Enable;
    input.IsEnabled = IsEnabled;
    input.ShortcutPressed = ShortcutPressed;
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace

bool MobileBusy(Game& game) {
    if (game.InBonus() || game.TransitionPlaying || !game.UI_ACTIVE) return true;
    // A paytable or pop-up over the main state.
    if (game.CurrentMainState && game.CurrentMainState->SuspendedState) return true;
    const auto found = game.GameResults.find("Main");
    if (found == game.GameResults.end()) return false;
    // The spin goes on: into the bonus, or into a further act.
    const List<host::Act>& acts = found->second.acts;
    const int current = game.MainUtility->CurrentAct;
    if (current >= 1 && current <= acts.size() && acts[current].nextStageKey) return true;
    return acts.size() > current;
}

}  // namespace rw
