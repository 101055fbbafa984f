// A standard geometry as it stands; a game's settings module starts from the same template and states its differences.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x10_3x5);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
