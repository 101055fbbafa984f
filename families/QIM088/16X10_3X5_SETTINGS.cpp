// The common five-by-three template on reels of 3, 4, 5, 4 and 3 rows, each centred on the middle row, with the family's
// art sizes, movies offset from the cell's centre, and a panel set lower.
#include "common/Game.h"
#include "common/Library/LowPanel.h"
#include "common/Library/Settings.h"
#include "families/QIM088/QIM088.h"

namespace rw {
namespace {

// Reels 1 and 5 are lowered a whole cell and reels 2 and 4 half of one; a divider row runs above every cell.
void CentreOnTheMiddleRow(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowering = {1, 0.5, 0, 0.5, 1}, .dividerPerCell = true});
}

}  // namespace

void PlaceOnPistonsReels(Game& game, Settings& settings) {
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    PlaceLowPanel3x5(settings);
    settings.FeatureIndicators = -1;
    settings.symbolOffsets.clear();
    settings.CalculateSettings = CentreOnTheMiddleRow;
}

namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
    settings.symbolAnimationOffset = {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2 - 3, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
    PlaceOnPistonsReels(game, settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
