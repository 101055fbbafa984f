#pragma once

#include "common/Library/Symbol.h"
#include "core/Ref.h"

namespace rw {

// `game.Symbol->Ext<CellAnimation>()`: whether the last cell animation still plays, the super symbol covering it included.
struct CellAnimation {
    bool isAnimating = false;
};

// `game.MainUtility->Ext<KeptCommonRender>()`: the main stage's render as it stood before the game replaced it, which the
// bonus stage keeps.
struct KeptCommonRender {
    Ref<struct CommonRender> common_CommonRender;
};

}  // namespace rw
