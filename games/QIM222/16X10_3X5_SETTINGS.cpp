// The common five-by-three template with the source sizes of the symbol art and of its movies from the layout, so that
// both scales follow the art.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadSymbolSources(*game.Settings_Definition, LayoutScenes(game), "SYMBOL.STATIC", "SYMBOL.ANIMATION");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
