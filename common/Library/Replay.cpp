// The replay menu: the host draws it, and the game feeds it the left button while the stage shows it.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

void UpdateReplays(Replay& self) {
    Game& game = self.game;
    if (game.Utility().flags.replays && game.host.developer) game.host.developer->UpdateReplays(game.Input->GetMouseButton(MOUSE_LEFT));
}

void Load(Game& game) {
    game.Replay = game.Make<Replay>();
    game.Replay->Update = UpdateReplays;
}

const Module module{"Library/Replay", Load};

}  // namespace
}  // namespace rw
