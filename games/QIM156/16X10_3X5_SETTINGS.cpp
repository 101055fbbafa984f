// The common five-by-three template with layout-sized art, a bonus bezel of its own and feature-style meters; no symbol
// is offset.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    UseLayoutArtSources(settings, LayoutScenes(game));
    settings.symbolOffsets.clear();
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
