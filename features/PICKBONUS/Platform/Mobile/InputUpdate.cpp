// The developer's layout reload (F5, or its shortcut) rereads the pick's switches too, after the platform's own reload.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void ReloadPick(Previous<&PlatformInput::Update> previous, PlatformInput& self) {
    previous(self);
    Game& game = self.game;
    if (game.Input->GetBufferedKey(KEY_F5) || (self.ShortcutPressed && self.ShortcutPressed("F5"))) ReloadPickOptions(game);
}

void Load(Game& game) {
    game.Platform->Input->Update.Wrap(ReloadPick);
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace
}  // namespace rw
