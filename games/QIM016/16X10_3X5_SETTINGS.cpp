// The five-by-three template with the tumbling games' movie scales and offsets; the movies follow the presentation bridge.
#include "common/Game.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadTumblingSettings(game, false);
    game.Settings_Definition->Ext<TumblingScales>().scaleWithBridge = true;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
