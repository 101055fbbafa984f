// The family's record with the symbols' still and movie art sizes from the layout.
#include "common/Library/LayoutArtSources.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadSymbolSources(*game.Settings_Definition, LayoutScenes(game), "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
