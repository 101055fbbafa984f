// The hairpins of the free games, which the bonus stage's utility keeps, and the mixed symbol.
#include "families/QIM135/QIM135.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

Hairpins& HairpinsOf(Game& game) {
    if (!game.BonusUtility) Fail("the game has no free games to keep hairpins for");
    return game.BonusUtility->Ext<Hairpins>();
}

std::optional<int> MixedSymbol(Game& game) {
    const int symbol = game.Stage->GetSymbolAtAttr("Mixed", std::nullopt);
    if (symbol < 0) return std::nullopt;
    return symbol;
}

}  // namespace rw
