// Each spin sounds its reels as game QIM034's do: "ReelSpin", and a drop sound of its own for each later act of a tumble.
#include "common/Game.h"
#include "games/QIM034/ReelSound.h"

namespace rw {
namespace {

void Load(Game& game) {
    SoundReelsByAct(game);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
