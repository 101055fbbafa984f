#pragma once

#include "common/TransitionState.h"
#include "core/Object.h"

// The golden-reel family: free spins whose reels open on a random picture, with the golden-reel pack's transform art placed
// by the family's settings.
namespace rw {

// What the family adds to the intro transition: `TransitionStates["TransitionIntro"]->Ext<RandomPictureIntro>()`.
struct RandomPictureIntro : Extension<TransitionState> {
    // The stage swap as it stood before the family's: the framework's, as the golden-reel pack wrapped it. A game may assign
    // it back to `SwapStages`.
    HOOK(common_SwapStages, void());
};

// The symbols of the first bonus picture: 0 to this, each equally likely in every cell.
inline constexpr int RandomPictureHighestSymbol = 8;

}  // namespace rw
