// The older banner manager: a static banner stays five seconds, banners draw at their own size with the win count on the
// shared assets, and a wild in a win banner's award counts the wild quantity of the award's own symbol.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/WinBanner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr double Interval = 5;

// A static banner moves on once its time is up, whether or not another is enabled, and fades in again even where the cycle
// stays on it: frozen, or the one enabled banner of a longer list.
void Update(BannerManager& self) {
    Game& game = self.game;
    const BannerList& list = self.Current();
    const Banner* const banner = list.Find(self.currentBanner);
    if (!banner || self.UpdateAnimated(*banner)) return;
    const double now = game.Now();
    if (self.lastTime == 0) self.lastTime = now;
    if (now > self.timer + self.interval && list.size() > 1) {
        self.timer = now;
        self.Next();
        self.alpha = 0;
    }
    self.alpha = std::min(self.alpha + now - self.lastTime, 1.0);
    self.lastTime = now;
}

Surface& SharedAssets(Game& game, std::string_view) {
    return *game.Slot;
}

void Draw(BannerManager& self) {
    DrawCurrentBanner(self, 1, SharedAssets);
}

// Only the first group of a grouped payline counts; a cell outside the window counts for nothing.
void SetWinBanner(BannerManager& self, const host::Award* shown) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const host::Award& award = AwardOrNone(shown);
    const bool hasSymbol = award.type >= 0;
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = hasSymbol ? stage.GetSymbolName(*award.type) : "";
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        const int* const symbol = FindCell(visible, cell.reel + 1, cell.segment + 1);
        if (!symbol || *symbol < 0) continue;
        if (!stage.CheckSymbolAttr(*symbol, "Wild"))
            self.WIN_BANNER_QTY += stage.GetSymbolQuantity(*symbol);
        else if (hasSymbol)
            self.WIN_BANNER_QTY += stage.GetWildMultiple(*award.type);
    }
    ShowWinBannerOrLogo(self);
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.interval = Interval;
    banners.Update = Update;
    banners.Draw = Draw;
    banners.SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
