// Reels of 3, 4, 5, 4 and 3 rows on the five-by-three template: symbol art of 236 x 128, the bezel's source size from the
// layout, symbol movies centred on their cell's corner and 3 pixels further left, and the low panel of meters, texts and
// counters. The shorter reels are lowered so that the columns share one centre line, and a divider row stands
// above every cell.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/LowPanel.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void CentreColumns(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowering = {1, 0.5, 0, 0.5, 1}, .dividerPerCell = true});
}

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
    SetBackgroundSources(settings, {scenes.GetSceneFloat("GAME_BEZEL", "IMAGEWIDTH"), scenes.GetSceneFloat("GAME_BEZEL", "IMAGEHEIGHT")});
    settings.symbolAnimationOffset = HalfCellBack(scenes);
    settings.symbolAnimationOffset.x -= 3;
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    PlaceLowPanel3x5(settings);
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
    settings.CalculateSettings = CentreColumns;
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
