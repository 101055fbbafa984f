#pragma once

#include <string>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/Money.h"

// Family QIM108: a pick of one of the majors inside the transition into the free games, whose cells then carry credit values
// that ride the spinning reels, land with their symbols and show over resting and animating symbols.
namespace rw {

// The credit values on the bonus reels' cells, in cents (0 shows nothing): per reel from 1, one per visible segment from 1,
// and per reel the hidden cells just above and below the window. Its lists are rebuilt, the record itself is kept.
struct VisibleSymbolsValue {
    Grid<Money> values;
    List<Money> Above, Below;

    // Every reel with its segments, every value 0.
    void Reset(const List<int>& segments);
};

// What the family adds to the bonus utility: the value record, the values' font and their text.
struct CreditValueUtility : Extension<StageUtility> {
    VisibleSymbolsValue record;
    // The chosen major's font, from the bonus start on; none before the first bonus.
    std::string creditFont;
    // The empty text for 0; else the concise money text.
    HOOK(formatCredits, std::string(const Money& value));
};

// The value record and its text, the bonus utility's.
CreditValueUtility& CreditValues(Game& game);

// What the family adds to a reel's spin record: the value that enters with each planned advance, in the order of the
// reel's symbol strip.
struct ValueStripReel {
    List<Money> advanceValueReelStrip;
};

// The value spinner's members on the standard update.
struct CreditValueSpinner : Extension<StandardUpdate> {
    // The value of the advance being made: the strip's entry for it, going round the strip as the symbol pull does; 0 for
    // a spin with no value strip.
    HOOK(PullNewValue, Money(SpinRecord& record));
    HOOK(DrawValues, void(SpinRecord& record));
    HOOK(DrawSegmentValue, void(const Money& value, int reel, int segment, double xOffset, double yOffset, double symbolOffset));
};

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

// The act's value at a strip position from 1 of reel `reel`, 0 where it has none.
Money CellValue(const host::Act& act, int reel, int position);

}  // namespace rw
