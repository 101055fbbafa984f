// The common five-by-three template with layout-sized art, a bonus bezel of its own and feature-style meters.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseLayoutArtSources(*game.Settings_Definition, LayoutScenes(game));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
