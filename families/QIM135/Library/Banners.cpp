// The banner is a plain sprite at the settings' banner point, on the point's layer: no animated banners, no bridge scale and
// no win-banner count.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    const std::optional<PanelPoint>& point = ActiveSettings(game).banner;
    if (!banner || !point) return;
    // The fade may exceed 1, and goes to the host as it is.
    const double alpha = self.frozen ? 1 : self.alpha;
    game.Stage->DrawSprite(banner->tag, point->x, point->y, point->z.value_or(game.Layer("Banners")),
                           Surface::GenerateColor(alpha, 1, 1, 1), nullptr, 1, 1);
}

void Load(Game& game) {
    game.BannerManager->Draw = Draw;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
