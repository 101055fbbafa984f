// The win cycle: bonus symbols, plain or split, loop a scatter movie for a scatter pay and a trigger movie for free games,
// other symbols play their win-cycle movie; win banners with a count show for the six highest symbols alone.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The symbols with a win banner of their own: WW and M1 to M5.
constexpr int WinBannerTypes = 6;

bool IsBonusSymbol(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Bonus") || game.Symbol->Attr(symbol, "SplitBonus");
}

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const std::string name = game.Stage->GetSymbolName(symbol);
    std::string movie;
    if (IsBonusSymbol(game, symbol))
        movie = Cat(name, game.CurrentAct().nextStageSpins > 0 ? "Loop" : "ScatterLoop");
    else
        movie = Cat(name, "WinCycle");
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

// Any other award returns the banner area to the logo, held there until the next banner with a count.
void CycleWinBanner(WinCycle& self, const host::Award* award) {
    BannerManager& banners = *self.game.BannerManager;
    if (!award || (award->type && *award->type < WinBannerTypes)) {
        banners.SetWinBanner(award);
        return;
    }
    banners.WIN_BANNER_QTY = 0;
    banners.GoTo("LogoBanner", true);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.CycleWinBanner = CycleWinBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
