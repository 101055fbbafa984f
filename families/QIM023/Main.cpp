#include "common/Game.h"
#include "common/Library/Debug.h"

namespace rw {
namespace {

// The family's games leave out banners that the lists name; the banner manager says nothing of them.
void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
