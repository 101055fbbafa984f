// The family's smart-reel overlays, on every reel marked for a smart sound; once a progressive smart reel has landed in the
// spin, while progressives are on, no later landing is heard, that reel's own included: its landing comes before it rests.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "families/QIM098/SmartReelOverlays.h"

namespace rw::QIM153 {
namespace {

bool shouldDoSmartOverlay(Game& game, int) {
    return !(game.PROGRESSIVE_ENABLED && game.StandardSpinner->ProgressiveSymbolCount > 0);
}

void Load(Game& game) {
    SmartReelOverlays& overlays = InstallSmartReelOverlays(game);
    overlays.IsSmartReel = HasSmartSound;
    overlays.shouldDoSmartOverlay = shouldDoSmartOverlay;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM153
