// Tablets show the side art beside the main stage's reels, after the background.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw::QIM247 {
namespace {

void DrawSideArt(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    if (self.game.StageName() == "Main") DrawTabletSideBanners(self.game);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawSideArt);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM247
