// A standard geometry as it stands; a game's settings module starts from the same template and states its differences.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x9_4x5);
}

const Module module{"16X9_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
