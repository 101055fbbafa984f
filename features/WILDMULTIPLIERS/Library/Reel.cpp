// A wild that the reels' replacement brings in takes the act's next multiplier.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"

namespace rw {
namespace {

// Lets the earlier check choose the symbol, then turns a plain wild into the symbol of the act's
// next multiplier, moving the shared WildCounter on.
int ReplacementCheck(Previous<&Reel::ReplacementCheck> previous, Reel& self, SpinRecord& record, int symbol) {
    const int shown = previous(self, record, symbol);
    Game& game = self.game;
    const List<int>* const values = MultiplierValues(game);
    if (shown != 0 || !record.replacementData || !values || values->empty() || !MultipliersEnabled(game)) return shown;
    int& counter = game.Ext<WildMultipliers>().WildCounter;
    // Positions count from 1: a counter of 4 left over when the act has two values restarts at 1.
    if (!values->Has(counter)) counter = 1;
    const int multiplier = (*values)[counter];
    // With three values the counter runs 1, 2, 3, 1.
    counter = counter == values->size() ? 1 : counter + 1;
    return SymbolOfValue(StageMultiplierConfig(game), multiplier);
}

void Load(Game& game) {
    game.Reel->ReplacementCheck.Wrap(ReplacementCheck);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
