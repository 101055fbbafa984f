// The phone's input of each frame: the touch shortcut menu, tap to slam, the developer keys, the busy report to the host, the
// spin press and the player's controls.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {

bool KeyOrShortcut(Game& game, int key, std::string_view row) {
    return game.Input->GetBufferedKey(key) || (!row.empty() && game.Platform->Input->ShortcutPressed(row));
}

void SkipToEndOfBonus(Game& game, bool byHost, bool musicWithoutWayBack) {
    StageUtility& bonus = *game.BonusUtility;
    const int total = game.Stage->totalSpins();
    bonus.totalFreeSpinsMeter = total;
    game.BonusStage->SetSpinsPlayed(total);
    game.RollupPlayer->Slam();
    // A game without a way back names none: the host is not asked for a transition of no name, which would end its own.
    const std::string transition = game.TransitionLookup(game.StageName(), "Main");
    if (!byHost && game.TransitionStates.Find(transition))
        game.SlotState->DeriveNextState = game.SlotState->SkipBonus;
    else if (!transition.empty())
        HostTransition(game, transition);
    if (transition.empty() && !musicWithoutWayBack) return;
    game.Stage->StopSound("Underscore");
    game.Stage->PlaySound("UnderscoreTerm", std::nullopt);
    if (!byHost) bonus.UnderscoreVoice = {};
}

namespace {

void Reload(Game& game) {
    if (host::Developer* developer = game.host.developer) developer->ReloadLayout();
    game.Platform->Settings->Reload();
    game.Event->Trigger("RefreshLayout");
}

void SwitchAssets(Game& game) {
    if (game.host.control) game.host.control->SwitchAssets("");
    Messages& messages = game.Utility().messages;
    messages.assetMessage = game.host.developer ? game.host.developer->GetAssetVersionName() : "";
    messages.assetTimer = game.Now() + 2;
}

void ToggleProgressives(Game& game) {
    if (!game.ProgressiveHelper) return;
    game.PROGRESSIVE_ENABLED = !game.PROGRESSIVE_ENABLED;
    if (game.host.developer) game.host.developer->ForceProgressive(game.PROGRESSIVE_ENABLED);
    if (!game.ProgressiveHelper->IsActive) game.ProgressiveHelper->SetUpDummyProgressiveData();
}

void DeveloperKeys(Game& game, const PhoneInputRules& rules) {
    StageUtility& stage = game.Utility();
    host::Developer* const developer = game.host.developer;
    if (KeyOrShortcut(game, KEY_F5, "F5")) Reload(game);
    if (KeyOrShortcut(game, KEY_F7) && game.host.control) game.host.control->SwitchAssets("");
    if (KeyOrShortcut(game, KEY_F8, "F8") && game.host.control) game.host.control->RefreshAssets();
    if (rules.scriptReloadKey && KeyOrShortcut(game, KEY_F9) && game.host.control) game.host.control->ReloadLua();
    if (KeyOrShortcut(game, KEY_L) && game.host.control) game.host.control->SwitchLanguage("");
    if (KeyOrShortcut(game, KEY_TAB)) game.Event->Trigger("SkipThisSpin");
    if (KeyOrShortcut(game, KEY_F12, "F12") && developer) {
        developer->ReloadGaffesMenu();
        developer->UpdateGaffeMenuPresentation();
    }
    // Both arrows in one frame switch once.
    if (rules.assetArrowKeys && (KeyOrShortcut(game, KEY_LEFT, "Left") || KeyOrShortcut(game, KEY_RIGHT, "Right"))) SwitchAssets(game);
    if (rules.automatedGaffeAndJackpotKeys && KeyOrShortcut(game, KEY_Q))
        game.ShouldSlamEverything = developer && developer->AdvanceAutomatedGaffe();
    if (KeyOrShortcut(game, KEY_G, "G")) {
        stage.flags.symbols = !stage.flags.symbols;
        if (EitherKeyHeld(game, KEY_LSHIFT, KEY_RSHIFT)) RunAllStopGaffes(game);
    }
    if (rules.automatedGaffeAndJackpotKeys && KeyOrShortcut(game, KEY_J, "J")) ToggleProgressives(game);
    if (KeyOrShortcut(game, KEY_T)) RunGaffeQueue(game);
    if (game.InBonus() && KeyOrShortcut(game, KEY_0, "0(zero)")) {
        if (rules.skipBonus)
            rules.skipBonus(game);
        else
            SkipToEndOfBonus(game, false);
    }
    if (KeyOrShortcut(game, KEY_F6) && developer) developer->PrintGaffe("");
}

void Update(PlatformInput& self) {
    if (self.customUpdate) self.customUpdate();
    PhoneInputUpdate(self, {});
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
    game.Event->New("RefreshLayout");
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace

void PhoneInputUpdate(PlatformInput& self, const PhoneInputRules& rules) {
    Game& game = self.game;
    // The press or release of this frame, read before the menu's touch area looks at it.
    const bool tapped = rules.slamOnPress ? game.Input->GetBufferedMouseButton(MOUSE_LEFT) : game.Input->GetMouseButtonReleased(MOUSE_LEFT);
    // A paytable request made while a pop-up holds the interface is dropped.
    if (!game.UI_ACTIVE) game.PENDING_PAYTABLE_STATE_REQUEST = false;
    StageUtility& main = *game.MainUtility;
    const MobileSettings& settings = game.Platform->Settings->Ext<MobileSettings>();
    if (!main.flags.shortcuts && game.ButtonPressed(&settings.shortcutButton)) main.flags.shortcuts = true;
    game.Shortcut->Update();
    // A tap on the spin button is left to the state's own handling.
    if (tapped && game.RollupPlayer->IsRollingUp() && !self.SpinPressed()) self.HandleSlamAnyWhere();
    DeveloperKeys(game, rules);
    game.Slot->SetBusyState(MobileBusy(game));
    if (rules.reportInBonus) game.Slot->SetInBonus(game.InBonus());
    if (game.Input->GetBufferedKey(KEY_F1)) main.flags.shortcuts = !main.flags.shortcuts;
    if (main.flags.shortcuts && self.SpinPressed()) main.flags.shortcuts = false;
    // A menu row acts only in the frame in which it was chosen.
    main.shortcutSelected = -1;
}

bool MobileBusy(Game& game) {
    if (game.InBonus() || game.TransitionPlaying || !game.UI_ACTIVE) return true;
    // A paytable or pop-up over the main state.
    if (game.CurrentMainState && game.CurrentMainState->SuspendedState) return true;
    // Before the first main result nothing is under way.
    const auto found = game.GameResults.find("Main");
    if (found == game.GameResults.end() || found->second.acts.empty()) return false;
    const List<host::Act>& acts = found->second.acts;
    const int current = game.MainUtility->CurrentAct;
    // A current act that the result lacks says nothing of a spin under way.
    if (current < 1 || current > acts.size()) return false;
    // The spin goes on: into the bonus, or into a further act.
    return acts[current].nextStageKey || acts.size() > current;
}

}  // namespace rw
