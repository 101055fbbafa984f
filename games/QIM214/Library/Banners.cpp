// Banners at scale 1 on every build, and the win banner's count at the settings' banner-text point and scale, centred on
// its height.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void DrawCount(BannerManager& self, int layer) {
    Game& game = self.game;
    const Tree& keys = game.Settings2->Keys;
    const double scale = keys.Number("bannerText.scale");
    Surface& on = game.Slot->FontExists(self.BannerFont) ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    on.DrawString(self.BannerFont, Cat(self.WIN_BANNER_QTY), keys.Number("bannerText.x"), keys.Number("bannerText.y"), layer,
                  Align::VCenter, {}, scale, scale, {});
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner || !game.Settings2) return;
    const std::optional<PanelPoint>& point = game.Settings2->banner;
    const double x = point ? point->x : 0, y = point ? point->y : 0;
    const int layer = game.Layer("Banners");
    if (banner->animated) {
        game.Stage->DrawMovie(banner->tag, x, y, layer, 1, 1);
        return;
    }
    // The fade may exceed 1, and goes to the host as it is.
    game.Stage->DrawSprite(banner->tag, x, y, layer, Surface::GenerateColor(self.frozen ? 1 : self.alpha, 1, 1, 1), nullptr, 1, 1);
    if (self.WIN_BANNER_QTY > 0) DrawCount(self, layer);
}

void Load(Game& game) {
    game.BannerManager->Draw = Draw;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
