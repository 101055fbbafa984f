#pragma once

#include <string>

#include "common/StageUtility.h"

// Family QIM189: the pick of a major dresses the free games by the picked symbol: their music, their background and, on
// phones, their bezel.
namespace rw {

// What the family adds to the bonus stage's utility: `PickedMajorOf(*game.BonusUtility)`.
struct PickedMajorMusic : Extension<StageUtility> {
    // The bonus music, "<pickSymbol>Underscore" from the start of each bonus on; empty before the first.
    std::string UnderscoreName;
};

PickedMajorMusic& PickedMajorOf(StageUtility& bonus);

}  // namespace rw
