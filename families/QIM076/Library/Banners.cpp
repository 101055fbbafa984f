// The win banner counts the award's cells by their symbols, a split or wild one twice and a super symbol's cell by its own
// symbol; a symbol without a win banner sends the list back to the logo.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

void SetWinBanner(BannerManager& self, const host::Award* shown) {
    const host::Award& award = AwardOrNone(shown);
    Game& game = self.game;
    self.WIN_BANNER_QTY = SuperWinBannerCount(game, award);
    self.WIN_BANNER_TYPE = award.type >= 0 ? game.Stage->GetSymbolName(*award.type) : "";
    const std::string banner = Cat(self.WIN_BANNER_TYPE, "WinBanner");
    const BannerList& list = self.Current();
    if (std::any_of(list.begin(), list.end(), [&](const Banner& entry) { return entry.tag == banner; })) {
        self.GoTo(banner, true);
        self.EnableBanner(banner, false);
        return;
    }
    self.GoTo("LogoBanner", false);
    self.WIN_BANNER_QTY = 0;
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
