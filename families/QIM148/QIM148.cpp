// The free-games cells that a wild's reel expansion covers.
#include "families/QIM148/QIM148.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {

bool CoveredByWild(Game& game, int reel, int segment) {
    if (!game.InBonus() || segment < 2 || !game.BonusStage) return false;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && *symbol == game.BonusStage->GetSymbolAtAttr("Wild", std::nullopt);
}

}  // namespace rw
