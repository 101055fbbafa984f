// The win banner counts an award's cells as the super symbols show them, and leaves only a win banner for the logo. The strip
// draws at scale 1 with its number in front: the win count on the shared surface in the main stage, the free games left on
// the stage in the bonus.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "games/QIM141/QIM141.h"

namespace rw {
namespace {

bool Listed(BannerManager& self, std::string_view tag) {
    const BannerList& list = self.Current();
    return std::any_of(list.begin(), list.end(), [&](const Banner& banner) { return banner.tag == tag; });
}

void SetWinBanner(BannerManager& self, const host::Award* award) {
    Game& game = self.game;
    self.WIN_BANNER_QTY = 0;
    if (award) {
        self.WIN_BANNER_QTY = SuperWinBannerCount(game, *award);
        self.WIN_BANNER_TYPE = award->type >= 0 ? game.Stage->GetSymbolName(*award->type) : "";
        const std::string winBanner = Cat(self.WIN_BANNER_TYPE, "WinBanner");
        if (Listed(self, winBanner)) {
            self.GoTo(winBanner, true);
            // Shown now, and skipped once the strip cycles again.
            self.EnableBanner(winBanner, false);
            return;
        }
    }
    const Banner* const current = self.Current().Find(self.currentBanner);
    if (current && current->tag.find("WinBanner") != std::string::npos) self.GoTo("LogoBanner", false);
    self.WIN_BANNER_QTY = 0;
}

void Draw(BannerManager& self) {
    Game& game = self.game;
    const Banner* const banner = self.Current().Find(self.currentBanner);
    if (!banner) return;
    const std::optional<PanelPoint>& point = game.Settings2 ? game.Settings2->banner : std::nullopt;
    const double x = point ? point->x : 0, y = point ? point->y : 0;
    const int layer = game.Layer("Banners");
    GameStage& stage = *game.Stage;
    if (banner->animated) {
        stage.DrawMovie(banner->tag, x, y, layer, 1, 1);
        return;
    }
    if (game.StageName() == "Bonus") {
        if (const int left = game.Ext<FreeGamesBanner>().FG_BANNER_QTY; left > 0)
            stage.DrawString(self.BannerFont, Cat(left), 0, 0, layer + 1, Align::Right, {}, 1, 1, {});
    } else if (self.WIN_BANNER_QTY > 0) {
        game.Slot->DrawString(self.BannerFont, Cat(self.WIN_BANNER_QTY), 0, 0, layer + 1, Align::Right, {}, 1, 1, {});
    }
    stage.DrawSprite(banner->tag, x, y, layer, Color{self.frozen ? 1 : self.alpha, 1, 1, 1}, nullptr, 1, 1);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    game.Ext<FreeGamesBanner>().FG_BANNER_QTY = 0;
    banners.SetWinBanner = SetWinBanner;
    banners.Draw = Draw;
    banners.BannerFont = "BannerFont";
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
