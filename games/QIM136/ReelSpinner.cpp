// The family's smart-reel overlays, each drawing while switched on through the per-frame list.
#include "common/Game.h"
#include "families/QIM098/SmartReelOverlays.h"

namespace rw {
namespace {

void Load(Game& game) {
    SwitchOverlaysThroughTheList(InstallSmartReelOverlays(game));
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
