// The layout's value of a multiplier symbol, which the award parsing counts for the win banner.
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"

#include "common/Library/Stage.h"

namespace rw {

int MultiplierValue(Game& game, int symbol) {
    const std::string name = game.Stage->GetSymbolName(symbol);
    const std::optional<double> value = game.LYT.Find("FEATURE.BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL").At(name).FindNumber();
    if (!value) Fail("BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL has no value for the multiplier symbol \"{}\"", name);
    return static_cast<int>(*value);
}

}  // namespace rw
