// The shared template's changes, and keys kept for the family's games.
#include "families/QIM037/QIM037.h"
#include "families/QIM041/QIM041.h"

namespace rw {

Settings& ChangeQIM041Settings(Game& game) {
    Settings& settings = ChangeFamilySettings(game, ScreenFamily::QIM041);
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.Keys.Set("lineDisplay.x", 662);
    settings.Keys.Set("lineDisplay.y", 837);
    settings.Keys.Set("betMultiplierDisplay.x", 762);
    settings.Keys.Set("betMultiplierDisplay.y", 837);
    return settings;
}

namespace {

void Load(Game& game) {
    ChangeQIM041Settings(game);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
