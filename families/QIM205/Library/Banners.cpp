// The win banner counts the award's symbols, a wild by the award type's own multiple, and is held out of the rotation.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM205/QIM205.h"

namespace rw {
namespace {

bool Listed(BannerManager& self, std::string_view tag) {
    const BannerList& banners = self.Current();
    return std::any_of(banners.begin(), banners.end(), [&](const Banner& banner) { return banner.tag == tag; });
}

void SetWinBanner(BannerManager& self, const host::Award* shown) {
    const host::Award& award = AwardOrNone(shown);
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = award.type ? stage.GetSymbolName(*award.type) : "";
    const int awardWilds = award.type ? stage.GetWildMultiple(*award.type) : 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // The next line of a grouped award starts back at a lower reel.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
        if (!symbol) continue;
        self.WIN_BANNER_QTY += game.Symbol->Attr(*symbol, "Wild") ? awardWilds : stage.GetSymbolQuantity(*symbol);
    }
    const std::string winBanner = Cat(self.WIN_BANNER_TYPE, "WinBanner");
    if (Listed(self, winBanner)) {
        self.GoTo(winBanner, true);
        self.EnableBanner(winBanner, false);
        return;
    }
    self.WIN_BANNER_QTY = 0;
    const Banner* const current = self.Current().Find(self.currentBanner);
    if (current && !current->enabled) self.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
