// ZOL shows its banners on the top screen, in the place the settings give them; cycling and enabling stay the common ones.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const PanelPoint at = ActiveSettings(game).banner.value_or(PanelPoint{});
    const int layer = game.Layer("Banners");
    Surface& top = *game.Top;
    if (banner->animated) {
        top.DrawMovie(banner->tag, at.x, at.y, layer, 1, 1, {}, nullptr);
        return;
    }
    top.DrawSprite(banner->tag, at.x, at.y, layer, Surface::GenerateColor(self.frozen ? 1 : self.alpha, 1, 1, 1), nullptr, 1, 1);
    if (self.WIN_BANNER_QTY <= 0) return;
    const std::string font = game.StageName() == "Bonus" ? Cat("FG", self.BannerFont) : self.BannerFont;
    top.DrawString(font, Cat(self.WIN_BANNER_QTY), 0, 0, layer, Align::Right, {}, 1, 1);
}

void Load(Game& game) {
    game.BannerManager->Draw = Draw;
}

const Module module{"Platform/Prototype/Publisher/ZOL/Library/Banners", Load};

}  // namespace
}  // namespace rw
