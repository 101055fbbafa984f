// The shared template's changes, and keys kept for the family's games.
#include "common/Library/Settings.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = ChangeFamilySettings(game, ScreenFamily::QIM041);
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.Keys.Set("lineDisplay.x", 662);
    settings.Keys.Set("lineDisplay.y", 837);
    settings.Keys.Set("betMultiplierDisplay.x", 762);
    settings.Keys.Set("betMultiplierDisplay.y", 837);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
