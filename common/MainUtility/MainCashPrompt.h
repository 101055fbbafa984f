#pragma once

#include "core/Functor.h"
#include "core/Money.h"

namespace rw {

struct StageUtility;

// What the coin-in key puts in, in cents: `game.MainUtility->Ext<CoinInAmount>().Amount()`. By default the layout's
// PRESENTATION COININ_AMOUNT.
struct CoinInAmount : Extension<StageUtility> {
    HOOK(Amount, Money());
};

}  // namespace rw
