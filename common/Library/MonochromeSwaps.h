#pragma once

#include "common/Library/Symbol.h"

namespace rw {

// `game.Symbol->Ext<MonochromeSwaps>()`: what the start and the end of the animate and win-cycle states do to the resting
// symbols' look. Each start turns its monochrome look on and the matching end turns it off, where the layout draws one; a
// layer without that look clears them.
struct MonochromeSwaps : Extension<Symbol> {
    HOOK(AnimateSwap, void());
    HOOK(WinCycleSwap, void());
};

}  // namespace rw
