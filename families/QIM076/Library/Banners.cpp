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

// The symbol that a cell shows: a super symbol's own where one covers it.
std::optional<int> ShownSymbol(Game& game, const host::Cell& cell) {
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const int* const value = FindCell(grid, cell.reel + 1, cell.segment + 1);
    if (!value) return std::nullopt;
    SuperSymbols& supers = Supers(game);
    if (*value < supers.SuperSymbolFillerIndex) return *value;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(cell.reel + 1, cell.segment + 1, grid, &grid.Above);
    return found.reel ? std::optional(supers.GetSuperSymbol(*found.reel, found.segment).symbol) : std::nullopt;
}

int CountOf(Game& game, const host::Award& award) {
    int count = 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        // A grouped award starts its second line back at a lower reel.
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        const std::optional<int> symbol = ShownSymbol(game, cell);
        if (!symbol) continue;
        count += game.Symbol->Attr(*symbol, "Split") || game.Symbol->Attr(*symbol, "Wild") ? 2 : 1;
    }
    return count;
}

void SetWinBanner(BannerManager& self, const host::Award* shown) {
    const host::Award& award = AwardOrNone(shown);
    Game& game = self.game;
    self.WIN_BANNER_QTY = CountOf(game, award);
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
