// The family's five-by-three record, with one source size for the symbol art and its movies read from the layout.
#include "common/Library/LayoutArtSources.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReadSymbolSource(*game.Settings_Definition, LayoutScenes(game));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
