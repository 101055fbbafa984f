#pragma once

#include <string>

#include "common/StageUtility.h"
#include "core/List.h"

namespace rw {

// `game.BonusUtility->Ext<BonusSuperMarks>()`: the bonus stage's super-symbol bookkeeping, which the host and the
// super-symbol presentation read by these names. The game makes it and clears the two matrices with the animate matrix.
struct BonusSuperMarks {
    // Per reel and segment, beside the animate matrix: big (super) symbols, and symbols above the window.
    // The bonus module gives them six reels and four lists.
    Grid<bool> BigAnimateMatrix, AboveAnimateMatrix;
    Grid<int> BigSymbols;
    std::string winType;
};

}  // namespace rw
