#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Tree.h"

// The wild-multipliers pack: every wild that lands carries a multiplier that the host chose, shown by a multiplier wild of its
// own; wilds that spin by show multiplier wilds too, and the win cycle holds a banner with the sum of the act's multipliers.
// Symbol 0 is the plain wild: what the pack looks for on the strips, and what a value without a symbol of its own shows.
namespace rw {

// What the host adds to an act: `act.Ext<WildMultiplierAct>()`.
struct WildMultiplierAct {
    // The multipliers of the act's landing wilds, reels from the first and within a reel rows from the top; absent in acts
    // without multipliers.
    Maybe<List<int>> WILD_MULTIPLIER_VALUES;
};

// The act's values, or null when it has none.
const List<int>* MultiplierValues(Game& game);

// FEATURE.WILD_MULTIPLIER.MAIN or .BONUS of the stage in play: absent where the stage has no sub-table.
const Tree& StageMultiplierConfig(Game& game);
// The sub-table exists and ENABLED is set: the reel changes are on.
bool MultipliersEnabled(Game& game);
// The symbol that shows a value: SYMBOL_NUMBERS at the first position where VALUES holds it, else the plain wild. The
// development host's results read it too.
inline int SymbolOfValue(const Tree& config, double value) {
    const List<Tree>& values = config.Items("VALUES");
    const List<Tree>& symbols = config.Items("SYMBOL_NUMBERS");
    for (int position = 1; position <= values.size(); ++position)
        if (values[position].IsNumber() && values[position].Number() == value) return symbols.Has(position) ? symbols[position].Int() : 0;
    return 0;
}

// The pack's own globals: `game.Ext<WildMultipliers>()`.
struct WildMultipliers {
    // Position in the act's values of the next wild that the reels' replacement brings in; 1 at every spinner start.
    int WildCounter = 1;
    // The multiplier banner that is up, for both stages; empty when none.
    std::string banner;
};

// `finishAct.Ext<WildMultiplierFinishAct>()`: the finish act's banner step as it was before the pack.
struct WildMultiplierFinishAct {
    BodyOf<&FinishAct::DisableWinBanners> wildMultipliers_DisableWinBanners;
};

// Takes the multiplier banner down and shows the stage's NEXT_BANNER, without a hold.
void TakeMultiplierBannerDown(Game& game, std::string_view banner);

}  // namespace rw
