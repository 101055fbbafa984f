// Six reels of four rows on the cabinets: the 16:10 four-row template with an offset for each of the six reels.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x10_4x5).reelOffsets = List<Point>::Filled(6);
}

const Module module{"DURNA_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
