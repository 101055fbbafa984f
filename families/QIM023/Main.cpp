// The family's start-up: its games leave out banners that the lists name, and the banner manager says nothing of them.
#include "common/Game.h"
#include "common/Library/Debug.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
