#pragma once

#include "common/Library/Stage.h"
#include "core/Functor.h"
#include "core/Money.h"

namespace rw {

struct StageUtility;

// `game.Ext<CoinMemory>()`: the surface of the coin sounds and prompts, which SetupCoinObject chooses at the first coin
// action or prompt; it is kept.
struct CoinMemory : Extension<Game> {
    Ref<Surface> CoinObject;
};

// What the coin-in key puts in, in cents: `game.MainUtility->Ext<CoinInAmount>().Amount()`. By default the layout's
// PRESENTATION COININ_AMOUNT.
struct CoinInAmount : Extension<StageUtility> {
    HOOK(Amount, Money());
};

}  // namespace rw
