// The common five-by-four template with the symbol art's source size from the layout, a bezel for each stage, and no
// symbol offset.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    UseSymbolSourceAndStageBezels(settings, LayoutScenes(game));
    settings.symbolOffsets.clear();
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
