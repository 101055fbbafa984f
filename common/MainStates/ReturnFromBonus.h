#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Library/State.h"
#include "core/List.h"
#include "core/Money.h"
#include "host/Results.h"

namespace rw {

struct WinCycle;

// `returnFromBonus` of the main stage: the next state of every transition out of the bonus. It keeps the main stage drawn
// under the rest of the transition and then hands on to the win cycle of the bonus win.
struct ReturnFromBonus : Kind<ReturnFromBonus, State> {
    using Kind::Kind;

    // True presents the bonus result in the ordinary "winCycle" in place of "returnFromBonusWinCycle".
    HOOK(GoToWinCycle, bool());
    // Puts the bonus win on the bonus awards of the act that triggered the bonus; the state's end calls it once it is left for
    // good, not for the pay table that comes back to it.
    HOOK(UpdateAwardList, void(List<host::Award>& awards, const Money& bonusWin));
    // Whether UpdateAwardList gives the award the bonus win: an award of the bonus symbol, or of a symbol marked "Bonus".
    HOOK(CarriesBonusWin, bool(const host::Award& award));
    // Given by a layer, the return win cycle calls it every frame in place of cycling the awards.
    HOOK(AnimateSymbols, void());
    // Pays in what the return win cycle credits as it starts, by the layout's post-roll-up switches.
    HOOK(CreditBonusWin, void());
    // The last step of the return win cycle's start: the first award's message at once where the bonus won, and, with no
    // roll-up to wait for, the rest that idle's start announces.
    HOOK(AnnounceWinCycle, void());

    // The bonus's own win, set by the main stage's PrepStage as the bonus ends.
    Money freeGamesWin;
    // Whether this return has paid in what the post-roll-up switches hold back, on its way to either win cycle.
    bool bonusWinCredited = false;
    // The movie or sprite on bonus symbols in the return win cycle.
    std::string BonusMovie;
};

// Whether the state is one that interrupts another and comes back to it, the pay table or a level-up pop-up: the interrupted
// state's end and start run around it once more, and what they do once for the return must not run again.
bool IsInterruption(const State* state);

// Whether the state is one that the main new bet leads to, "wait" or "spin": a return left for it was cut short by the next
// spin, whose bet has taken the host's credits, the bonus win in them, and whose answer may already be the current act.
bool IsNewSpin(const State* state);

// Whether the return win cycle is entered afresh, from the return, rather than coming back from the pay table, a level-up
// pop-up or a suspended state: only then does it credit what the bonus left to pay.
bool IsFirstReturnEntry(const State* previous);

// The return win cycle's DrawSymbolMovieAtPosition: zoomed, also while a transition plays, `zoomLayerOffset` layers above
// the higher of the symbol animations and the bezel (the layout's offset where none is given).
void DrawReturnSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer,
                           std::optional<int> zoomLayerOffset);

}  // namespace rw
