#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"

// Family QIM129: the bonus symbol "BO1" lands in full stacks on reels 2 to 4; each landing reel plays its own movie over the
// whole reel, only the next reel anticipates, and the three stacks show as one picture after the spin.
namespace rw {

// The family's keys of the screen settings.
struct BonusStackSettings : Extension<Settings> {
    // "BO1SuperStack" and "BO1ThreeReelNoText", from the top cell of the stack's first reel.
    Point BonusStackScale, BonusStackOffset;
    // The stack anticipation movies "Anticipation<reel>".
    Point SuperStackAnticipationScale;
    // Added to every symbol movie.
    Point SymbolAnimationOffset;
    // The landing movies "BO1_<reel>Smart".
    Point AnticipationAnimationScale;
};
BonusStackSettings& BonusStackSettingsOf(Game& game);

// What the family adds to each stage's utility. Reels count from 1.
struct BonusStacks : Extension<StageUtility> {
    // The main stage's only: the reel's landing movie has been drawn in this spin, so its symbols are not.
    Maybe<List<bool>> SmartAnimPlayed;
    // While set for reel r, "Anticipation<r+1>" shows over reel r + 1 as long as that reel spins: set when reel r lands the
    // bonus stack whose landing slows reel r + 1.
    List<bool> StackTrigger;
    // The symbol, the number of the spin's full bonus stacks and the reel of the first, as of the last stack trigger; -1, 0
    // and -1 without one.
    int StackAnticipationSymbol = -1;
    int StackCount = 0;
    int StackStart = -1;
};
BonusStacks& BonusStacksOf(StageUtility& utility);

// `spinner.Ext<SpinnerCancel>()`: whether, in this spin, a reel spinning at the anticipation speed landed without passing
// the anticipation on.
struct SpinnerCancel {
    bool AnticipationCancelled = false;
};
bool& AnticipationCancelled(Game& game);

// Makes the stage's stack list and the values above, with the landing flags where asked.
void MakeStackValues(StageUtility& utility, bool landingFlags);

// Clears the main stage's landing flags: the reels' symbols show again.
void ClearSmartAnimPlayed(Game& game);

// The bonus symbol's name and the reels that its landing movies cover.
inline constexpr const char* BonusSymbolName = "BO1";
inline constexpr int FirstStackReel = 2, LastStackReel = 4;

// The landing movie of a reel, "BO1_<reel>Smart".
std::string LandingMovie(int reel);
// Draws a movie at the top cell of a reel on the symbol-animation layer; true while it plays.
bool DrawOnTopCell(Game& game, std::string_view movie, int reel, const Point& scale);
// Draws a bonus stack movie whole, at the top cell of reel 2 plus the bonus stack offset and at the bonus stack scale.
bool DrawBonusStack(Game& game, std::string_view movie);

}  // namespace rw
