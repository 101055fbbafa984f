// The bonus stage's geometry, from the layout tags ending in "_BONUS"; both of its bezel entries are the bonus bezel.
#include "families/QIM050/QIM050.h"
#include "games/QIM128/QIM128.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ApplyBonusSettings(game, settings);
    ApplyQIM128Settings(game, settings, "BONUS_BEZEL");
}

const Module module{"16X9_4X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
