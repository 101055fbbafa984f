// The development prototype keeps a short set of developer keys, the first of them pressed in a frame acting alone; only the
// space bar spins, and a click does not slam a roll-up.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/Keys.h"

namespace rw {
namespace {

bool Pressed(Game& game, int key) {
    return game.Input->GetBufferedKey(key);
}

bool Ctrl(Game& game) {
    return EitherKeyHeld(game, KEY_LCONTROL, KEY_RCONTROL);
}

void SwitchAssets(Game& game, std::string_view direction) {
    if (game.host.control) game.host.control->SwitchAssets(direction);
    Messages& messages = game.Utility().messages;
    messages.assetMessage = game.host.developer ? game.host.developer->GetAssetVersionName() : "";
    messages.assetTimer = game.Now() + 2;
}

void SwitchLanguages(Game& game) {
    if (host::Control* const control = game.host.control) {
        control->SwitchLanguage("");
        control->SwitchStageLanguage("Bonus");
        control->SwitchSlotLanguage();
    }
    game.Print("Language switched");
}

// The layout, the platform's settings and the sounds again, with no layout refresh raised.
void Reload(Game& game) {
    if (game.host.developer) game.host.developer->ReloadLayout();
    game.Platform->Settings->Reload(false);
    game.Slot->ReloadSounds();
}

// The rest of the free spins are passed over: the meters show them played, and the way out of the bonus starts.
void SkipRestOfBonus(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    const int total = game.Stage->totalSpins();
    bonus.totalFreeSpinsMeter = total;
    game.Stage->SetSpinsPlayed(total);
    game.RollupPlayer->Slam();
    HostTransition(game, game.TransitionLookup("Bonus", "Main"));
    game.Stage->StopSound("Underscore");
    game.Stage->PlaySound("UnderscoreTerm", std::nullopt);
    bonus.UnderscoreVoice = {};
}

void Update(PlatformInput& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    host::Developer* const developer = game.host.developer;
    if (Pressed(game, KEY_C)) {
        if (developer) developer->ToggleConsole();
    } else if (Pressed(game, KEY_R)) {
        if (Ctrl(game))
            game.MainUtility->CreditsToZero();
        else
            game.MainUtility->CoinIn();
    } else if (Pressed(game, KEY_LEFT)) {
        SwitchAssets(game, "prev");
    } else if (Pressed(game, KEY_RIGHT)) {
        SwitchAssets(game, "next");
    } else if (Pressed(game, KEY_L)) {
        SwitchLanguages(game);
    } else if (Pressed(game, KEY_F6)) {
        if (developer) developer->PrintGaffe("");
    } else if (Pressed(game, KEY_F5)) {
        Reload(game);
    } else if (Pressed(game, KEY_G)) {
        if (Ctrl(game))
            stage.flags.gaffes = !stage.flags.gaffes;
        else
            stage.flags.symbols = !stage.flags.symbols;
    } else if (Pressed(game, KEY_P)) {
        stage.flags.pays = !stage.flags.pays;
    } else if (Pressed(game, KEY_0) && game.InBonus()) {
        SkipRestOfBonus(game);
    }
}

bool SpinPressed(PlatformInput& self) {
    return self.game.Input->GetBufferedKey(KEY_SPACE);
}

void Enable(PlatformInput& self, bool enabled) {
    self.Ext<PrototypeInput>().enabled = enabled;
}

bool IsEnabled(PlatformInput& self) {
    return self.Ext<PrototypeInput>().enabled;
}

void Load(Game& game) {
    game.Autoplay = game.Make<Autoplay>();
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.Enable = Enable;
    input.IsEnabled = IsEnabled;
    input.SpinPressed = SpinPressed;
    input.Ext<PrototypeInput>().enabled = true;
}

const Module module{"Platform/Prototype/InputUpdate", Load};

}  // namespace
}  // namespace rw
