// The common five-by-four template with the symbol art's source size from the layout in whole pixels, a bezel for each
// stage, and movies drawn at the computed scales rather than the layout's animation scale.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    UseSymbolSourceAndStageBezels(settings, LayoutScenes(game), true);
    settings.animationsLayout = false;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
