// Every roll-up sound loops until the roll-up player stops it, whatever loop flag the roll-up's event carries.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void PlayRollUpSoundLooped(Game& game, const EventArgs&) {
    game.Stage->PlaySound(game.RollupPlayer->rollupName, "loop");
}

void Load(Game& game) {
    RollupPlayer& player = *game.RollupPlayer;
    game.Event->Unregister("PlayRollUpSound", player.PlayRollUpSound);
    player.PlayRollUpSound = PlayRollUpSoundLooped;
    game.Event->Register("PlayRollUpSound", player.PlayRollUpSound);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
