#pragma once

#include "common/Library/Reel.h"

namespace rw {

// A step of the standard drawer for layers that stack symbols: `game.Reel->Ext<SymbolPlacementStep>()`. Its last word on a
// symbol's layer and cut (`whole` draws it uncut), given where it is drawn; after PlaceOversized and before the anticipation
// zoom.
struct SymbolPlacementStep : Extension<Reel> {
    HOOK(AdjustSymbolPlacement, void(int symbol, int reel, int segment, double y, double symbolOffset, OversizedPlacement& placement));
};

}  // namespace rw
