// The bonus ends on a still screen under its sound.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    SetBonusComplete(game, 2.5);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
