// The win banner counts a locked wild at its level, and a wild by the layout's wild attribute.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/WinBanner.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

// Only the first group of a grouped payline counts: a cell on a lower reel than the one before ends the count.
int CountOf(Game& game, const host::Award& award) {
    GameStage& stage = *game.Stage;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    const std::string wild = WildAttribute(game);
    const bool awardIsWild = award.type >= 0 && stage.CheckSymbolAttr(*award.type, wild);
    int count = 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        if (position > 1 && cell.reel < award.involved[position - 1].reel) break;
        if (const int level = LockedLevel(game, cell.reel + 1, cell.segment + 1)) {
            count += level;
            continue;
        }
        const int* const symbol = FindCell(visible, cell.reel + 1, cell.segment + 1);
        if (!symbol || *symbol < 0) continue;
        if (stage.CheckSymbolAttr(*symbol, wild) && !awardIsWild)
            count += std::max(stage.GetWildMultiple(*symbol), award.type >= 0 ? stage.GetWildMultiple(*award.type) : 0);
        else
            count += stage.GetSymbolQuantity(*symbol);
    }
    return count;
}

// The whole banner step: the count above in place of the framework's, then its win banner or the logo.
void SetWinBanner(BannerManager& self, const host::Award* award) {
    self.WIN_BANNER_QTY = 0;
    self.WIN_BANNER_TYPE = award && award->type >= 0 ? self.game.Stage->GetSymbolName(*award->type) : "";
    if (award) self.WIN_BANNER_QTY = CountOf(self.game, *award);
    ShowWinBannerOrLogo(self);
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
