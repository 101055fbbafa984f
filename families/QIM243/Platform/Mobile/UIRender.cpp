// The tablet's side banners beside the reels, over the background and the cash-value masks.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/SideBanners.h"

namespace rw {
namespace {

void DrawWithSideBanners(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    DrawTabletSideBanners(self.game);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawWithSideBanners);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
