// The family's smart-reel overlays over the reels that land the bonus symbol.
#include "common/Game.h"
#include "families/QIM098/SmartReelOverlays.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallSmartReelOverlays(game);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
