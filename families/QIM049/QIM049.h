#pragma once

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "core/Money.h"

// Family QIM049: tumbling games whose exploding mystery symbols reveal credits, switched on by the side bet of bet level 1.
namespace rw {

// The family's keys of the screen settings beside the reveal's.
struct BonusSymbolSettings : Extension<Settings> {
    // The design size of the bonus symbol's movies, and the scales that fit them to a cell.
    double bonusAnimationWidth = 0, bonusAnimationHeight = 0;
    double bonusHorizontalAnimationScale = 1, bonusVerticalAnimationScale = 1;
    Point bonusHighlight, bonusAnimationOffset;
};

// What the family adds to each stage's utility beside the mystery win.
struct SideBetUtility : Extension<StageUtility> {
    // Cents: the act's win less its mystery win, which the win cycle rolls up.
    Money PrimaryWin;
    // The last bet level that the host reported; none before the first report.
    Maybe<int> betLevel;
    // The main utility's: clock times until which the overlay of the feature switched on, or off, shows; 0 for none.
    double featureOn = 0, featureOff = 0;
};

SideBetUtility& SideBet(StageUtility& utility);

// Draws a movie of the bonus symbol on a cell at the bonus scales times `scale`, at the bonus symbol's own animation offset
// plus `shift` and without the common one: true while it plays.
bool DrawBonusSymbolMovie(Game& game, int reel, int segment, std::string_view movie, int depth, Point scale, Point shift);

// The value text of a revealed cell: the whole amount with commas in a tournament, else the short form ("1.5K").
std::string FormatFunc(Game& game, const Money& value);

// Draws a value's text as digit movies from x, at the scale of the main utility's GetNumberMovieScale: the body of the
// family's DrawNumberMovie once the value is formatted.
void DrawDigitText(StageUtility& self, std::string_view text, double x, double y, int layer);

}  // namespace rw
