#pragma once

#include <string>

#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/Money.h"
#include "host/Results.h"

// Credit-value reels: in the free games every cell carries a value that the host gives per strip position (`WYSIWYGData`),
// which rides the spinning reels, lands with its symbol and shows over resting and animating symbols.
namespace rw {

// The credit values on the bonus reels' cells, in cents (0 shows nothing): per reel from 1, one per visible segment from 1,
// and per reel the hidden cells just above and below the window. Its lists are rebuilt, the record itself is kept.
struct VisibleSymbolsValue {
    Grid<Money> values;
    List<Money> Above, Below;

    // Every reel with its segments, every value 0.
    void Reset(const List<int>& segments);
};

// What a credit-value family adds to the bonus utility: the value record, the values' font and their text.
struct CreditValueUtility : Extension<StageUtility> {
    VisibleSymbolsValue record;
    // The font that writes the values; none before the first bonus.
    std::string creditFont;
    // The empty text for 0; else the concise money text.
    HOOK(formatCredits, std::string(const Money& value));
};

// The value record and its text, the bonus utility's.
CreditValueUtility& CreditValues(Game& game);

// The usual value text: nothing for 0, else the concise money text of at most four digits.
std::string ConciseCredits(StageUtility& self, const Money& value);

// What a credit-value family adds to a reel's spin record: the value that enters with each planned advance, in the order of
// the reel's symbol strip.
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

// The standard value pull: the entry of the reel's value strip that its current advance pulls.
Money PullStripValue(StandardUpdate& self, SpinRecord& record);

// A wrapper of the symbol shift: in the free games the values shift down with their symbols. The value of the last row
// leaves below the window, every other moves down one, the one above enters and the advance brings in the next one above.
void ShiftCreditValues(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                       Column& below);

// The values of one reel: while it moves, each row's and the one entering above the window, at the reel's offset; at rest
// each row's at its cell.
void DrawMovingValues(StandardUpdate& self, SpinRecord& record);

// A wrapper of the slam: in the free games the value above each spinning window matches the symbol that the slam put there.
void SlamCreditValues(Previous<&SpinnerStep::exec> previous, SpinnerStep& self);
// As SlamCreditValues, for the disabled reels too: each takes the pull of its own record, which the slam leaves where it was.
void SlamCreditValuesOfEveryReel(Previous<&SpinnerStep::exec> previous, SpinnerStep& self);

// Draws again the parts of a scene's sprite above and below the reel area (the platform's), on `layer`, so that values that
// leave the window pass under them; `inset` shortens the upper strip and lowers the lower one. Nothing without a reel area.
void DrawBackgroundMasks(Game& game, Surface& surface, std::string_view sceneTag, std::string_view sprite, int layer, double inset = 0);

// The act's value at a strip position from 1 of the act's evaluated reel `reel` (from 1), 0 where it has none.
Money CellValue(const host::Act& act, int reel, int position);

}  // namespace rw
