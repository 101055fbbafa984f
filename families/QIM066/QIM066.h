#pragma once

#include <optional>
#include <string>

#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/Functor.h"
#include "core/Maybe.h"

// Family QIM066: free spins that last for a number of wins, with a wins-remaining meter.
namespace rw {

// What the family adds to the bonus utility (`game.BonusUtility->Ext<WinsRemaining>()`).
struct WinsRemaining {
    // Set from the layout as the intro starts, and changed by each bonus act with awards.
    int winsRemaining = 4;
    // The change movie of the meter, until it has played.
    Maybe<std::string> winsRemainingMovie;
    // The free games of the bonus, taken as its summary starts.
    int spinsPlayed = 0;
};

WinsRemaining& WinsOf(Game& game);

// The member that the bonus award parsing gains (`parseAwards->Ext<WinsCount>()`): counts the act's wins off the meter.
struct WinsCount : Extension<ParseAwards> {
    HOOK(updateWinsRemaining, void());
};

}  // namespace rw
