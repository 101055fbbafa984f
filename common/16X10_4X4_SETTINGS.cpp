// Four reels of four rows: the 16:10 four-row template as it stands, whose cells and dividers follow the host's reels.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x10_4x5);
}

const Module module{"16X10_4X4_SETTINGS", Load};

}  // namespace
}  // namespace rw
