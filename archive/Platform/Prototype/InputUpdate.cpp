// The older development platform's input. Beside the current one: a help menu of its own in place of the host's shortcut
// menu, no mobile-ops, transition-demo or money-format keys, the coin keys in both stages, the bonus skip through the
// host's transition, and a click that slams the roll-up of a tumbling game slams its explosion too. A spin press within
// the tumbler's post-slam delay after a slam is none.
#include "archive/Platform/OlderPlatform.h"
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Legacy/Input.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

using namespace prototype;

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    const bool pressed = game.Input->GetBufferedKey(KEY_SPACE) ||
                         (ButtonMayBePressed(game) && game.ButtonPressed(&game.Platform->Settings->Ext<PrototypeSettings>().spinButton));
    if (!pressed || InPostSlamDelay(game)) return false;
    game.Ext<Prototype>().SpinActivityTimer = game.Now();
    return true;
}

bool Pressed(Game& game, int key) {
    return game.Input->GetBufferedKey(key);
}

// The first developer key of the frame, in a fixed order; the others wait for a later frame.
void DeveloperAction(Game& game) {
    // On nearly every frame no key is pressed, and only the credit meter can act.
    if (!AnyBufferedKey(game)) {
        if (ButtonMayBePressed(game) && CreditButtonPressed(game)) Coins(game);
        return;
    }
    StageUtility& stage = game.Utility();
    host::Developer* const developer = game.host.developer;
    host::Control* const control = game.host.control;
    const bool bonus = game.StageName() == "Bonus";
    if (Pressed(game, KEY_C)) {
        if (developer) developer->ToggleConsole();
    } else if (Pressed(game, KEY_R) || CreditButtonPressed(game)) {
        Coins(game);
    } else if (Pressed(game, KEY_LEFT) || Pressed(game, KEY_RIGHT)) {
        SwitchAssets(game);
    } else if (Pressed(game, KEY_L)) {
        if (control) control->SwitchLanguage("");
        game.Print("Language switched");
    } else if (Pressed(game, KEY_F8)) {
        if (control) control->RefreshAssets();
    } else if (Pressed(game, KEY_F9)) {
        if (control) control->ReloadLua();
    } else if (Pressed(game, KEY_F6)) {
        if (developer) developer->PrintGaffe("");
    } else if (Pressed(game, KEY_F5)) {
        ReloadSequence(game);
    } else if (Pressed(game, KEY_G)) {
        ToggleGaffesOrSymbols(game);
    } else if (Pressed(game, KEY_P)) {
        stage.flags.pays = !stage.flags.pays;
    } else if (Pressed(game, KEY_Q)) {
        ToggleReplays(game);
    } else if (!game.PENDING_PAYTABLE_STATE_REQUEST && !bonus && Pressed(game, KEY_S)) {
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
    } else if (Pressed(game, KEY_T)) {
        RunGaffeQueue(game);
    } else if (bonus && Pressed(game, KEY_0)) {
        SkipBonusByHost(game);
    } else if (Pressed(game, KEY_TAB)) {
        game.Event->Trigger("SkipThisSpin");
    } else if (Pressed(game, KEY_F12)) {
        ReloadGaffes(game);
    } else if (Pressed(game, KEY_A)) {
        ToggleIdleAnimation(game);
    }
}

void Update(PlatformInput& self) {
    Game& game = self.game;
    DeveloperAction(game);
    // A click anywhere but on the spin button slams the roll-up; the state's exit takes the press.
    if (game.RollupPlayer->IsRollingUp() && game.Input->GetMouseButtonReleased(MOUSE_LEFT) && !self.SpinPressed()) {
        game.RollupPlayer->Slam();
        if (game.Utility().tumbling) self.Ext<PrototypeInput>().SlamToExplode = true;
    }
    // F1 opens and closes the help menu; the gaffe menu or a spin press closes it.
    DeveloperFlags& flags = game.Utility().flags;
    if (Pressed(game, KEY_F1)) flags.helpMenu = !flags.helpMenu;
    if (flags.gaffes || self.SpinPressed()) flags.helpMenu = false;
    // The publishers' button deck.
    if (game.Platform->UI->Ext<PrototypeUI>().hasButtons) self.Ext<PrototypeInput>().ButtonUpdate();
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.SpinPressed = SpinPressed;
    // No key toggles the money format here: Shift does not hold back a bet key.
    input.Ext<PrototypeInput>().moneyToggle = false;
    // R is coin in; a replay is asked from the host's replay menu.
    input.replayKey = false;
}

const Module module{"Platform/Prototype/InputUpdate", Load};

}  // namespace
}  // namespace rw
