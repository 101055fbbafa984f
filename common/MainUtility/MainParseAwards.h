#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Results.h"

namespace rw {

// `parseAwards` of a stage record: once an act's reels stop, sorts its awards into presentation order, chooses the
// state that presents them ("bell", "animate", "preShow", "winCycle") and prepares it. "invalid" for an act without awards.
// The bonus holds a copy; ConvertInvolvedReelSeg and ComputeWin are always the main functor's.
struct ParseAwards : Functor<ParseAwards, std::string()> {
    using Functor::Functor;
    using Award = host::Award;
    using Awards = List<host::Award>;

    HOOK(ConvertInvolvedReelSeg, void(Awards& awards));
    // Chooses, plays and remembers the act's win sound, and ducks the underscore under it.
    HOOK(AudioControl, void(Awards& awards));
    HOOK(GetAudioControlInvolved, void(Awards& awards));
    // Whether a is presented before b. It is no strict weak order, so it is never handed to std::sort.
    HOOK(SortAwards, bool(const Award& a, const Award& b));
    HOOK(DetermineNextState, std::string(Awards& awards));
    HOOK(ShouldGoToBell, bool(Awards& awards));
    HOOK(ShouldGoToAnimate, bool(Awards& awards));
    HOOK(ShouldGoToPreShow, bool(Awards& awards, bool allScatter));
    HOOK(GetWinningSymbolSoundType, int(Awards& awards));
    HOOK(CheckForSplitSymbolSoundType, int(const Award& award, int symbol));
    HOOK(GetWinSoundForSymbolType, std::string(int symbol));
    // The act's win: what rolls up and what the total-win message shows.
    HOOK(ComputeWin, Money());
    // The preparation of each presentation state, "Handle" and the state's name: see Prepare.
    HOOK(HandleAnimate, void(Awards& awards));
    // The movie that a winning cell plays, reel and segment from 1: by default the stage's animate state's for the cell.
    HOOK(GetMovieForCell, std::optional<std::string>(int reel, int segment));
    // Reel and segment from 1.
    HOOK(PrepMovie, void(std::optional<std::string_view> movie, int reel, int segment));
    HOOK(HandleWinCycle, void(Awards& awards));
    // HandleWinCycle's last step, the start of the win cycle (GoToWinCycle of the stage's record): a layer that must hold the
    // roll-up back replaces it.
    HOOK(EnterWinCycle, void(Awards& awards));
    HOOK(HandleBell, void(Awards& awards));
    // Holds the banner of the bell's award while it rings.
    HOOK(HoldBellBanner, void(Awards& awards));
    HOOK(UpdateBellText, void(Awards& awards));
    HOOK(HandlePreShow, void(Awards& awards));
    HOOK(ShouldDoContinuousAnimation, bool());
    // Given by feature and game layers: called once a win sound has been found.
    HOOK(PlayOverlaySound, void(std::string_view sound, Awards& awards));

    using Preparation = Body<ParseAwards, void(Awards& awards)>;
    // The preparations of the states that layers add, by state name; "bell", "animate", "preShow" and "winCycle" are the
    // hooks above. A state that DetermineNextState may answer needs one.
    std::map<std::string, Preparation, std::less<>> Handle;
    // Runs the preparation of the state; an Error for a state that has none.
    void Prepare(std::string_view state, Awards& awards);

    // The act's win sound, "" when no award has one.
    std::string winSound;
    // The symbol names of the award under test, while AudioControl runs.
    Maybe<std::set<std::string, std::less<>>> winSymbols;
    // Wilds whose sound may stand for a win's.
    List<int> WildListForSound{0};
    // Set by family layers when the win sound is a stack's.
    bool stackSound = false;
};

// Sorts the awards in place by the functor's SortAwards, as the framework's parse does before it chooses a state.
void SortInPresentationOrder(ParseAwards& self, ParseAwards::Awards& awards);
// The framework's SortAwards with a layer's test of the awards that go first where either of the two has no paylines; with
// `byPayline`, line awards of one payline each and equal wins go by the higher payline.
using LeadingAward = bool (*)(Game& game, const host::Award& award);
bool SortAwardsLeadingWith(ParseAwards& self, const host::Award& a, const host::Award& b, LeadingAward leads, bool byPayline);
// The framework's animate preparation without its messages: every award cell marked as winning, and its animate movie
// prepared (PrepMovie) where the stage's animate state has one.
void MarkWinningCells(ParseAwards& self, ParseAwards::Awards& awards);
// The framework's parse of a non-empty award list: sorted, its cells converted, the current award the first, the state chosen
// and prepared; its name. A progressive win that holds the awards prepares them itself, unless `evenWhileHeld`.
std::string SortDecideAndPrepare(ParseAwards& self, ParseAwards::Awards& awards, bool evenWhileHeld);

}  // namespace rw
