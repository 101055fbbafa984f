// The five-by-three template with the tumbling games' movie scales and offsets.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadTumblingSettings(game, false);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
