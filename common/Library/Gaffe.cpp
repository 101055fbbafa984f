// The gaffe and shortcut menus: the host draws them, and the game feeds them the left button while they show.
#include "common/Library/Gaffe.h"

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

bool GaffesShowing(Game& game) {
    return game.Utility().flags.gaffes && game.host.developer;
}

void UpdateGaffes(Gaffe& self) {
    Game& game = self.game;
    if (GaffesShowing(game)) game.host.developer->UpdateGaffes(game.Input->GetMouseButton(MOUSE_LEFT));
}

double GetMouseHeldDuration(Gaffe& self) {
    Game& game = self.game;
    if (!GaffesShowing(game) || !game.host.developer->MeasuresMouseHeld()) return 0;
    return game.host.developer->GetMouseHeldDuration();
}

void ClearMouseHeldDuration(Gaffe& self) {
    host::Developer* const developer = self.game.host.developer;
    if (developer && developer->MeasuresMouseHeld()) developer->ClearMouseHeldDuration();
}

void UpdateShortcuts(Shortcut& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (!main.flags.shortcuts || !game.host.developer) return;
    game.host.developer->UpdateShortcuts(game.Input->GetMouseButton(MOUSE_LEFT));
    main.shortcutSelected = game.host.developer->GetShortcutIndex();
    if (main.shortcutSelected > 0) {
        game.Print("");
        main.flags.shortcuts = false;
    }
}

void Load(Game& game) {
    game.Gaffe = game.Make<Gaffe>();
    game.Gaffe->Update = UpdateGaffes;
    game.Gaffe->GetMouseHeldDuration = GetMouseHeldDuration;
    game.Gaffe->ClearMouseHeldDuration = ClearMouseHeldDuration;
    game.Shortcut = game.Make<Shortcut>();
    game.Shortcut->Update = UpdateShortcuts;
}

const Module module{"Library/Gaffe", Load};

}  // namespace
}  // namespace rw
