// The win banner's count follows the award's direction: a pay from the last reel runs right to left, and only the
// award's first run of reels counts. A split symbol counts for its quantity of its basic symbol.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/WinBanner.h"
#include "common/StageUtility.h"
#include "host/PayStart.h"

namespace rw {
namespace {

void SetWinBanner(BannerManager& self, const host::Award* shown) {
    self.WIN_BANNER_QTY = 0;
    // No award, or one tied to no symbol, names no win banner: the logo comes back over a disabled one.
    const bool hasSymbol = shown && shown->type >= 0;
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    self.WIN_BANNER_TYPE = hasSymbol ? stage.GetSymbolName(*shown->type) : "";
    if (!shown) return ShowWinBannerOrLogo(self);
    const host::Award& award = *shown;
    Symbol& symbols = *game.Symbol;
    const host::PayStart* const start = award.FindExt<host::PayStart>();
    const int direction = start && start->startingReel == stage.GetReelCount() - 1 ? -1 : 1;
    const bool awardIsWild = symbols.Attr(award.type, "Wild");
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        if (position > 1 && (cell.reel - award.involved[position - 1].reel) * direction < 0) break;
        // A cell outside the window counts for nothing.
        const int* const found = FindCell(game.Utility().VisibleSymbols, cell.reel + 1, cell.segment + 1);
        if (!found || *found < 0) continue;
        const int symbol = *found;
        if (symbols.Attr(symbol, "Wild") && !awardIsWild)
            self.WIN_BANNER_QTY += std::max(stage.GetWildMultiple(symbol), hasSymbol ? stage.GetWildMultiple(*award.type) : 0);
        else
            self.WIN_BANNER_QTY += stage.GetSymbolQuantity(symbol);
    }
    ShowWinBannerOrLogo(self);
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
