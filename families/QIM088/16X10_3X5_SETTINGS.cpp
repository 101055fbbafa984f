// The common five-by-three template on reels of 3, 4, 5, 4 and 3 rows, each centred on the middle row, with the family's
// art sizes, movies offset from the cell's centre, and a panel set lower.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
    settings.symbolAnimationOffset = HalfCellBack(scenes);
    settings.symbolAnimationOffset.x -= 3;
    CentreColumnsOnTheMiddleRow(game, settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
