// Reels of 3, 4, 5, 4 and 3 rows on the five-by-three template, the shorter reels lowered so that the columns share one
// centre line, with a divider row above every cell and the low panel: symbol art of 236 x 128, the bezel's source size from
// the layout, and symbol movies centred on their cell's corner and 3 pixels further left.
#include "common/CentredReels.h"
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
    SetBackgroundSources(settings, {scenes.GetSceneFloat("GAME_BEZEL", "IMAGEWIDTH"), scenes.GetSceneFloat("GAME_BEZEL", "IMAGEHEIGHT")});
    settings.symbolAnimationOffset = HalfCellBack(scenes);
    settings.symbolAnimationOffset.x -= 3;
    CentreColumnsOnTheMiddleRow(game, settings);
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
