// The free spins' record: the main one, with its own symbol size and reel corner.
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

void Load(Game& game) {
    ApplyQIM186Settings(game, MakeSettings(game, Geometry::k16x10_3x5), "BONUS_SYMBOL", "BONUS_REELS_TOP_LEFT");
}

const Module module{"16X10_3X5_SETTINGS_BONUS", Load};

}  // namespace
}  // namespace rw
