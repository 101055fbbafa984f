// The common five-by-three template with the art's source sizes from the layout, a bonus bezel of its own, rows on whole
// pixels and the meter panel in the feature style.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseLayoutArtSources(*game.Settings_Definition, LayoutScenes(game));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
