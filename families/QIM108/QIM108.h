#pragma once

#include <string>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/Money.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"

// Family QIM108: a pick of one of the majors inside the transition into the free games, whose cells then carry credit values
// that ride the spinning reels, land with their symbols and show over resting and animating symbols.
namespace rw {

// The value drawer of the main utility, for resting and animating symbols: (value, x, y, layer [, scale x, scale y, x, y]).
struct ScatterNumberUtility : Extension<StageUtility> {
    HOOK(DrawScatterNumber, void(const Money& value, double x, double y, std::optional<int> layer, std::optional<double> addScaleX,
                                 std::optional<double> addScaleY, std::optional<double> addX, std::optional<double> addY));
};

// Where the stack anticipation movie sits from a reel's first cell; a game that enables stack anticipation sets it.
struct StackAnticipationOffset : Extension<Settings> {
    Point stackAntiOffset;
};

// The pick screen's amounts, in cents: whole amounts without their ".00", fractions of a unit kept, thousands as K and
// millions as M.
struct PickFormatting : Extension<Game> {
    GAME_HOOK(SHORTNUM_FORMAT_PICK, std::string(const Amount& amount));
};

}  // namespace rw
