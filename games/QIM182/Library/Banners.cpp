// The banners at the settings' point and at scale 1 on every platform, the bonus logo moved right of the others, and no
// win banner of a symbol: an award only lifts the hold on the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

constexpr std::string_view BonusLogo = "LeftLogoBanner";
// How far right of the banner point the bonus logo stands.
constexpr double BonusLogoShift = 165;

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const std::optional<PanelPoint>& point = game.Settings2 ? game.Settings2->banner : std::nullopt;
    double x = point ? point->x : 0;
    const double y = point ? point->y : 0;
    const int layer = game.Layer("Banners");
    GameStage& stage = *game.Stage;
    if (banner->animated) {
        stage.DrawMovie(banner->tag, x, y, layer, 1, 1);
    } else {
        if (game.InBonus() && banner->tag == BonusLogo) x += BonusLogoShift;
        stage.DrawSprite(banner->tag, x, y, layer, Surface::GenerateColor(self.frozen ? 1 : self.alpha, 1, 1, 1), nullptr, 1, 1);
    }
    if (self.WIN_BANNER_QTY > 0)
        game.Slot->DrawString(self.BannerFont, Cat(self.WIN_BANNER_QTY), 0, 0, layer, Align::Right, {}, {}, {}, {});
}

// No list holds a symbol's win banner, so an award sends the rotation back to the logo, unheld; no list holds the logo
// either, so the current banner stays and only the hold is lifted.
void SetWinBanner(BannerManager& self, const host::Award* award) {
    Game& game = self.game;
    self.WIN_BANNER_TYPE = award && award->type >= 0 ? game.Stage->GetSymbolName(*award->type) : "";
    self.WIN_BANNER_QTY = 0;
    self.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.Draw = Draw;
    banners.SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
