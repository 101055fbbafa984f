// The family's record, with the source sizes of the symbol art read from the layout, in whole pixels, rather than fixed.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadSymbolSources(*game.Settings_Definition, LayoutScenes(game), "SYMBOL.STATIC", "SYMBOL.ANIMATION", true);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
