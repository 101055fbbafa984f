// The five-by-four template with the cell, art and dividers from the layout, the free games' own bezel, transitions at the
// reels' corner, looping movies, and no meter panel of its own: the message areas and the banner stay.
#include "common/Library/ReelCornerSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    LayoutCellSettings(settings);
    ReelCornerSettings(settings);
    settings.animationsLoop = true;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
