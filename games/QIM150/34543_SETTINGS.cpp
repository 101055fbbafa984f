// The five-by-three template on the family's reels of 3, 4, 5, 4 and 3 rows, with art of 208 by 128 pixels and the movies
// drawn at the cell's corner.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    CentreColumnsOnTheMiddleRow(game, settings);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 208;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
