// The family's five-by-three record with symbol movies one pixel lower.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Settings_Definition->symbolAnimationOffset = {.x = 0, .y = 1};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
