// The common five-by-three template with larger symbol movies.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolAnimationWidth = 256;
    settings.symbolAnimationHeight = 256;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
