// The family's shared members; the main stage's meters stay at x1.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {

List<int>& MultipliersOf(Game& game, std::string_view stage) {
    return game.Utility(stage).Ext<RowMultipliers>().multipliers;
}

// The decision lives on the bonus utility whichever stage is current, so the spin that writes it
// and the award parsing that reads it share one object.
FlyUpDecision& FlyUpDecisionOf(Game& game) {
    return game.BonusUtility->Ext<FlyUpDecision>();
}

std::optional<int> MultiplierValue(Game& game, int symbol) {
    if (game.Stage->GetBasicSymbolType(symbol) != 0) return std::nullopt;
    // Index 0 is worth 1 and index 4 is worth 5.
    return symbol + 1;
}

namespace {

void Load(Game& game) {
    game.MainUtility->Ext<RowMultipliers>().multipliers = {1, 1, 1};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM244
