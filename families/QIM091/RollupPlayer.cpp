// Every roll-up's end, slammed or run out, brings the main stage's side screens, or the free spins' background, back to
// full volume.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void RestoreVolumes(Previous<&RollupPlayer::Slam> previous, RollupPlayer& self) {
    previous(self);
    Game& game = self.game;
    if (game.InBonus())
        game.Stage->SetSoundVolume("Background", 1);
    else
        RestoreSideScreens(game);
}

void Load(Game& game) {
    game.RollupPlayer->Slam.Wrap(RestoreVolumes);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
