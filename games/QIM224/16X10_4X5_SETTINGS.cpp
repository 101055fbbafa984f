// The scatter family's five-by-four panel and scatter-value places, with the art sizes read from the layout, a shorter
// background image and the movies placed without the layout's own animation scale.
#include "common/Library/LayoutArtSources.h"
#include "families/QIM031/QIM031.h"

namespace rw {
namespace {

constexpr double BackgroundImageHeight = 512;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ApplyQIM031Settings(game, settings);
    host::Scenes& scenes = LayoutScenes(game);
    ReadSymbolSources(settings, scenes, "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION");
    for (auto& [stage, background] : settings.backgroundDimensions) background.SrcImageHeight = BackgroundImageHeight;
    settings.animationsShouldScale = true;
    settings.animationsLayout = false;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
