// The family's smart-reel overlays, on every reel marked for a smart sound, progressive symbols replaced elsewhere or not;
// each overlay draws while switched on through the per-frame list.
#include "common/Game.h"
#include "families/QIM098/SmartReelOverlays.h"

namespace rw {
namespace {

void Load(Game& game) {
    SmartReelOverlays& overlays = InstallSmartReelOverlays(game);
    overlays.IsSmartReel = HasSmartSound;
    SwitchOverlaysThroughTheList(overlays);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
