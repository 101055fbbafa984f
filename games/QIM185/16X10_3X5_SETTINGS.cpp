// The five-by-three template with the symbol, art, animation and divider sizes read as plain numbers from the layout, the
// free games' own bezel, 602-pixel-high background art, the transitions placed at the reels' corner, grouped paylines, and
// no meter panel, buttons or symbol offsets of its own.
#include "common/Game.h"
#include "common/Library/ReelCornerSettings.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

constexpr double BackgroundArtHeight = 602;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    LayoutCellSettings(settings);
    for (auto& [stage, size] : settings.backgroundDimensions) size.SrcImageHeight = BackgroundArtHeight;
    ReelCornerSettings(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
