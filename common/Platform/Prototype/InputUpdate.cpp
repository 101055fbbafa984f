// The development platform's input: one developer key or shortcut row a frame in a fixed priority, the spin input, the
// shortcut menu, the money-format toggle and a click-anywhere slam of the roll-up.
#include <array>

#include "common/Game.h"
#include "common/Legacy/Input.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionDemo.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "host/Host.h"

namespace rw {
namespace prototype {

bool Ctrl(Game& game) {
    return EitherKeyHeld(game, KEY_LCONTROL, KEY_RCONTROL);
}

bool Shift(Game& game) {
    return EitherKeyHeld(game, KEY_LSHIFT, KEY_RSHIFT);
}

}  // namespace prototype

namespace {

using namespace prototype;

// The second text of a row is its identity: DeveloperAction and Update compare it exactly, so a
// change here needs the same change there. The bonus skip is "0(zero)" to keep it apart from the
// "0" of the bet multiplier. Blank rows count as rows too, which makes "R" row 3.
const std::vector<Prototype::Shortcut> shortcutRows = {
    {"Show/Hide this menu", "F1"},
    {"", ""},
    {"Coin In", "R"},
    {"Coin Out", "Ctrl-R"},
    {"Spin/Slam", "Spacebar"},
    {"Slam Spins/Rollups", "Click Reel Area"},
    {"Skip Bonus", "0(zero)"},
    {"Skip Current Spin", "TAB"},
    {"Open Paytable", "S"},
    {"", ""},
    {"Toggle Gaffe Menu", "Ctrl-G"},
    {"Show Detailed Reel Info", "G"},
    {"Show Symbol Pays", "P"},
    {"Show Debug Console", "C"},
    {"", ""},
    {"Toggle Monetary Format", "$"},
    {"Toggle Replay Mode", "Q"},
    {"Toggle Mobile Ops", "M"},
    {"Transition Demo Mode", "D"},
    {"Transition Demo Mode Exit", "Ctrl-D"},
    {"Switch Languages", "L"},
    {"Switch Assets (prev)", "Left"},
    {"Switch Assets (next)", "Right"},
    {"Play Idle Animation", "A"},
    {"", ""},
    {"Reload Settings & Layout", "F5"},
    {"Save Current Spin as Gaffe", "F6"},
    {"Refresh Assets", "F8"},
    {"Reload Game Modules", "F9"},
    {"Reload Gaffes", "F12"},
    {"", ""},
    {"Set Bet Level 1", "1"},
    {"Set Bet Level 2", "2"},
    {"Set Bet Level 3", "3"},
    {"Set Bet Level 4", "4"},
    {"Set Bet Level 5", "5"},
    {"Set Bet Multiplier x1", "6"},
    {"Set Bet Multiplier x2", "7"},
    {"Set Bet Multiplier x3", "8"},
    {"Set Bet Multiplier x5", "9"},
    {"Set Bet Multiplier x10", "0"},
};

// What can trigger a developer action this frame, asked once: most frames have neither a key press, nor a menu row, nor a
// click.
struct Keys {
    // The reference must stay the first member, since members are initialised in order of
    // declaration and the three answers below are computed from it.
    Game& game;
    bool pressed = AnyBufferedKey(game);
    bool rowChosen = MenuRowMayBeChosen(game);
    bool clicked = ButtonMayBePressed(game);
};

// A press of the key this frame, or a choice of one of the menu rows.
bool Triggered(const Keys& keys, int key, std::initializer_list<std::string_view> rows) {
    Game& game = keys.game;
    // A key of 0 means that the action has no key. The modifiers are not looked at, so R and
    // Ctrl-R both trigger here and the action itself tells them apart.
    if (keys.pressed && key && game.Input->GetBufferedKey(key)) return true;
    if (!keys.rowChosen) return false;
    const PlatformInput& input = *game.Platform->Input;
    for (const std::string_view row : rows)
        if (input.ShortcutPressed(row)) return true;
    return false;
}

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    // The button is asked about only when a press is possible at all, and not when the space bar
    // has already answered.
    const bool pressed = game.Input->GetBufferedKey(KEY_SPACE) ||
                         (ButtonMayBePressed(game) && game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().spinButton));
    // Each call that finds a press renews the activity time, whoever makes the call.
    if (pressed) game.Ext<Prototype>().SpinActivityTimer = game.Now();
    return pressed;
}

void Enable(PlatformInput& self, bool enabled) {
    self.Ext<PrototypeInput>().enabled = enabled;
}

bool IsEnabled(PlatformInput& self) {
    return self.Ext<PrototypeInput>().enabled;
}

bool ShortcutPressed(PlatformInput& self, std::string_view key) {
    Game& game = self.game;
    // Asked for every shortcut every frame, and nearly always with no row chosen.
    const int row = game.MainUtility->shortcutSelected;
    // Update sets the selection to -1 at the start of its frame, so the test covers both that and
    // 0.
    if (row <= 0) return false;
    const std::vector<Prototype::Shortcut>& list = game.Ext<Prototype>().ShortcutList;
    // Rows count from 1 and the list from 0: a selection of 5 reads list[4], "Spacebar". The size
    // test comes first, so a selection past the end gives false instead of a read outside the
    // list.
    return row <= static_cast<int>(list.size()) && list[row - 1].key == key;
}

// An empty default, so that the call at the end of Update has a function to run.
void ButtonUpdate(PlatformInput&) {}

void SkipBonus(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    // The meter and the played count both take the total, so with 10 spins the bonus stands at 10
    // of 10 before its roll-up is slammed and the way back to the main game is chosen.
    bonus.totalFreeSpinsMeter = game.Stage->totalSpins();
    game.BonusStage->SetSpinsPlayed(bonus.totalFreeSpinsMeter);
    game.RollupPlayer->Slam();
    const std::string transition = game.TransitionLookup("Bonus", "Main");
    // Where the game has a state for this transition, the slot state's choice of the next state is
    // replaced with its SkipBonus; otherwise the host is asked to run the transition.
    if (game.TransitionStates.Find(transition))
        game.SlotState->DeriveNextState = game.SlotState->SkipBonus;
    else
        HostTransition(game, transition);
    // The name is read once because it serves twice: the sound under it stops, and the one with
    // "Term" added to it plays as its ending. The stored voice is then cleared, as it belonged to
    // the stopped music.
    const std::string underscore = game.UnderscoreMusic->GetUnderscoreName();
    game.Stage->StopSound(underscore);
    game.Stage->PlaySound(Cat(underscore, "Term"), std::nullopt);
    bonus.UnderscoreVoice = {};
}

void TransitionDemo(Game& game, bool exit) {
    // The rw:: is needed because the function's own name hides the type's here. An exit wins over
    // a running demo; otherwise the first request starts the demo and later ones step it on.
    rw::TransitionDemo& demo = *game.Transition->Demo;
    if (exit)
        demo.Exit();
    else if (demo.Looping)
        demo.Next();
    else
        HostTransition(game, "Demo");
}

// The first developer action of the frame whose trigger holds; the others wait for a later frame.
void DeveloperAction(const Keys& keys) {
    Game& game = keys.game;
    const bool main = !game.InBonus();
    // Without a key press or a chosen row, as on nearly every frame, only the credit button can act.
    if (!keys.pressed && !keys.rowChosen) {
        // The credit button is for the main game only, and the cheap click test comes before the
        // question about the button itself.
        if (main && keys.clicked && CreditButtonPressed(game)) Coins(game);
        return;
    }
    StageUtility& stage = game.Utility();
    // Either host service can be null. A branch whose trigger holds then does nothing, yet still
    // uses up the frame's one action.
    host::Developer* const developer = game.host.developer;
    host::Control* const control = game.host.control;
    if (Triggered(keys, KEY_C, {"C"})) {
        if (developer) developer->ToggleConsole();
    } else if (main && (Triggered(keys, KEY_R, {"R", "Ctrl-R"}) || CreditButtonPressed(game))) {
        // Three triggers lead here: the key, a menu row and the credit button. Coins works out by
        // itself whether credits go in or out.
        Coins(game);
    } else if (Triggered(keys, KEY_LEFT, {"Left"}) || Triggered(keys, KEY_RIGHT, {"Right"})) {
        SwitchAssets(game);
    } else if (Triggered(keys, KEY_L, {"L"})) {
        if (control) control->SwitchLanguage("");
        game.Print("Language switched");
    } else if (Triggered(keys, KEY_F8, {"F8"})) {
        if (control) control->RefreshAssets();
    } else if (Triggered(keys, KEY_F9, {"F9"})) {
        if (control) control->ReloadLua();
    } else if (Triggered(keys, KEY_F6, {"F6"})) {
        if (developer) developer->PrintGaffe("");
    } else if (Triggered(keys, KEY_F5, {"F5"})) {
        ReloadSequence(game);
    } else if (Triggered(keys, KEY_G, {"G", "Ctrl-G"})) {
        ToggleGaffesOrSymbols(game);
    } else if (Triggered(keys, KEY_P, {"P"})) {
        stage.flags.pays = !stage.flags.pays;
    } else if (Triggered(keys, KEY_Q, {"Q"})) {
        ToggleReplays(game);
    } else if (Triggered(keys, KEY_M, {"M"})) {
        game.ActivateMobileOps = !game.ActivateMobileOps;
        ReloadSequence(game);
    } else if (!game.PENDING_PAYTABLE_STATE_REQUEST && main && Triggered(keys, KEY_S, {"S"})) {
        // While the request is pending, this branch no longer matches and S falls through to the
        // tests below.
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
    } else if (Triggered(keys, KEY_T, {})) {
        // The list of rows is empty because the shortcut menu has no entry for this key.
        RunGaffeQueue(game);
    } else if (!main && Triggered(keys, KEY_0, {"0(zero)"})) {
        SkipBonus(game);
    } else if (main && Triggered(keys, KEY_D, {"D", "Ctrl-D"})) {
        // D and Ctrl-D share the trigger, so the exit is decided here, from a held Ctrl or the
        // chosen "Ctrl-D" row.
        TransitionDemo(game, Ctrl(game) || game.Platform->Input->ShortcutPressed("Ctrl-D"));
    } else if (Triggered(keys, KEY_TAB, {"TAB"})) {
        game.Event->Trigger("SkipThisSpin");
    } else if (Triggered(keys, KEY_F12, {"F12"})) {
        ReloadGaffes(game);
    } else if (Triggered(keys, KEY_A, {"A"})) {
        ToggleIdleAnimation(game);
    }
}

void Update(PlatformInput& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    PrototypeInput& input = self.Ext<PrototypeInput>();
    // The button only opens the menu. Closing it is left to F1 or a spin press further down.
    if (!main.flags.shortcuts && ButtonMayBePressed(game) &&
        game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().shortcutButton))
        main.flags.shortcuts = true;
    // The old choice is cleared before the menu runs, so a chosen row acts for one frame and does
    // not repeat in the next.
    main.shortcutSelected = -1;
    game.Shortcut->Update();

    // The keys must be gathered after the menu's update, because rowChosen depends on the
    // selection that the update makes.
    const Keys keys{game};
    DeveloperAction(keys);

    // The answer is kept for the whole frame: it holds back the click-anywhere slam, so that a
    // click on the spin button isn't taken as both, and it closes the menu below.
    const bool spinPressed = self.SpinPressed();
    if (game.RollupPlayer->IsRollingUp() && game.Input->GetMouseButtonReleased(MOUSE_LEFT) && !spinPressed) self.HandleSlamAnyWhere();
    if (keys.pressed && game.Input->GetBufferedKey(KEY_F1)) main.flags.shortcuts = !main.flags.shortcuts;
    // The dollar sign is typed as Shift-4, and the menu names the same action "$".
    if ((keys.pressed && Shift(game) && game.Input->GetBufferedKey(KEY_4)) || (keys.rowChosen && self.ShortcutPressed("$")))
        game.TOGGLE_MONETARY_FORMAT();
    // This follows the F1 toggle, so F1 and a spin in the same frame leave the menu closed
    // whichever way it was before.
    if (main.flags.shortcuts && spinPressed) main.flags.shortcuts = false;
    if (game.Platform->UI->Ext<PrototypeUI>().hasButtons) input.ButtonUpdate();
}

void Load(Game& game) {
    game.Ext<Prototype>().ShortcutList = shortcutRows;
    game.Autoplay = game.Make<Autoplay>();
    // The event is created at load because ReloadSequence triggers it by this name.
    game.Event->New("RefreshLayout");
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.SpinPressed = SpinPressed;
    input.Enable = Enable;
    input.IsEnabled = IsEnabled;
    input.ShortcutPressed = ShortcutPressed;
    // The slam is a hook that Update calls through the input, so it can be exchanged without
    // touching the rule for when a click counts.
    input.HandleSlamAnyWhere = SlamRollup;
    PrototypeInput& prototype = input.Ext<PrototypeInput>();
    prototype.ButtonUpdate = ButtonUpdate;
}

const Module module{"Platform/Prototype/InputUpdate", Load};

}  // namespace

namespace prototype {

void EndReplayMode(Game& game) {
    host::Developer* const developer = game.host.developer;
    // The replay manager is asked for separately, since a developer service can be there without
    // one.
    if (developer && developer->HasReplayManager()) developer->EndReplayMode();
}

void ReloadSequence(Game& game) {
    // The host reloads its layout before the settings are read again and the listeners are told to
    // refresh. The event is triggered a second time after the sounds, so listeners also run with
    // those reloaded.
    if (host::Developer* const developer = game.host.developer) developer->ReloadLayout();
    game.Platform->Settings->Reload(false);
    game.Event->Trigger("RefreshLayout");
    game.Slot->ReloadSounds();
    game.Event->Trigger("RefreshLayout");
}

void SwitchAssets(Game& game) {
    host::Developer* const developer = game.host.developer;
    if (game.host.control) game.host.control->SwitchAssets("");
    Messages& messages = game.Utility().messages;
    // The name is asked for after the switch, so it belongs to the new assets; without a developer
    // service the message is empty.
    messages.assetMessage = developer ? developer->GetAssetVersionName() : "";
    // The timer holds an end time, not a duration: at a Now of 10 it becomes 12.
    messages.assetTimer = game.Now() + 2;
}

bool CreditButtonPressed(Game& game) {
    return game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().creditButton);
}

// With a coin in already the key does nothing, and replay mode goes on.
void Coins(Game& game) {
    // A held Ctrl decides this whatever the trigger was, so Ctrl with a click on the credit button
    // also sets the credits to zero.
    if (Ctrl(game) || game.Platform->Input->ShortcutPressed("Ctrl-R")) {
        EndReplayMode(game);
        game.MainUtility->CreditsToZero();
    } else if (!game.MainUtility->coinIn) {
        EndReplayMode(game);
        game.MainUtility->CoinIn();
    }
}

void ToggleGaffesOrSymbols(Game& game) {
    DeveloperFlags& flags = game.Utility().flags;
    if (Ctrl(game) || game.Platform->Input->ShortcutPressed("Ctrl-G")) {
        flags.gaffes = !flags.gaffes;
        // The gaffe and replay flags exclude each other: each toggle clears the other's flag, here
        // and in ToggleReplays.
        flags.replays = false;
    } else {
        flags.symbols = !flags.symbols;
    }
    // Shift is tested apart from Ctrl, so Ctrl-Shift-G toggles the gaffe flag and runs the stop
    // gaffes as well.
    if (Shift(game)) RunAllStopGaffes(game);
}

void ToggleReplays(Game& game) {
    host::Developer* const developer = game.host.developer;
    DeveloperFlags& flags = game.Utility().flags;
    if (developer && developer->HasReplays()) {
        flags.replays = !flags.replays;
        flags.gaffes = false;
        // The replay menu is set up after each toggle, when the flag goes off as well as when it
        // goes on.
        developer->SetUpReplayMenu();
    } else {
        game.Print("Game was built before replays were implemented.  Please re-compile with latest plexon library.");
    }
}

void ReloadGaffes(Game& game) {
    if (host::Developer* const developer = game.host.developer) {
        // The gaffes are loaded again first, so that the presentation is updated from the new
        // menu.
        developer->ReloadGaffesMenu();
        developer->UpdateGaffeMenuPresentation();
    }
}

void ToggleIdleAnimation(Game& game) {
    PrototypeUI& ui = game.Platform->UI->Ext<PrototypeUI>();
    // Only a flag that is false restarts the movie; an absent one becomes true as it stands.
    if (ui.playIdleAnimation.has_value() && !*ui.playIdleAnimation) game.Stage->RewindMovie("IdleFeature");
    ui.playIdleAnimation = !ui.playIdleAnimation.value_or(false);
}

}  // namespace prototype

bool MenuRowMayBeChosen(Game& game) {
    const PlatformInput& input = *game.Platform->Input;
    // A replaced ShortcutPressed may answer by a rule other than the selected row. The answer is
    // then true even with nothing selected, so that Triggered still asks the replacement.
    return game.MainUtility->shortcutSelected > 0 || !input.ShortcutPressed.IsPlain(ShortcutPressed);
}
}  // namespace rw
