// The common five-by-three template, with the source sizes of the symbol art and of its movies from the layout, in whole
// pixels.
#include "common/Library/LayoutArtSources.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadSymbolSources(*game.Settings_Definition, LayoutScenes(game), "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION", true);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
