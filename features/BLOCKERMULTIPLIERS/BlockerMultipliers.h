#pragma once

#include "common/Game.h"
#include "common/StageUtility.h"

// The blocker-multipliers pack: symbols with the "Multiplier" attribute are worth the layout's value each
// (BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL). When an act wins, every one on the screen animates, and the win banner shows
// their sum; the multiplier symbol with the highest index may take over the win sound. The host's wins carry the product.
namespace rw {

// What the award parsing of a stage counted for the act: `utility.Ext<BlockerStage>()`. Zero in a stage that counts none.
struct BlockerStage {
    // The sum of the values of the multiplier symbols on the screen when the act wins.
    int MultiplierThisSpin = 0;
    // The highest symbol index among them; 0 for none.
    int highestMult = 0;
};

// The value of a multiplier symbol; an Error naming the symbol where the layout gives it none.
int MultiplierValue(Game& game, int symbol);

}  // namespace rw
