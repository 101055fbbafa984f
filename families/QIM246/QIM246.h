#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/Maybe.h"

// Family QIM246: three-by-three stepper games with the host's respins. In a respin the centre reel stays where it is while
// the others spin again, and a multiplier over the centre cell shows the number of the coming act; a burst raises it before
// each respin. The multiplier is only shown: every win is the host's.
namespace rw::QIM246 {

// The family's fields of `MainUtility`.
struct RespinState {
    // 1 shows nothing at the centre, n of 2 or more "Multiplier<n>", 0 "Jackpot".
    int multiplier = 1;
    // The number on the multiplier wild "WD2" in the base spin.
    int multOverlay = 1;
    // From the first respin's start to "RespinsDone".
    bool showRespinOverlay = false;
    // The respin music on record; "N/A" for none.
    std::string respinUnderscore = "N/A";
    double respinUnderscoreVolume = 1;
    // The act that rings the bell has a wild award as its best.
    bool bellIsWild = false;
};
RespinState& RespinOf(Game& game);

// Records the respin music's volume and gives it to the sound on the current stage.
void SetRespinUnderscoreVolume(Game& game, double volume);

// "respinBurst": before every main spin; before a respin it plays the burst on the centre cell and raises the multiplier.
struct RespinBurst : Kind<RespinBurst, InsertedState> {
    using Kind::Kind;

    // Notes a swap of the respin music for the coming respin's, to happen on the next beat.
    HOOK(CheckUnderscore, void());

    double startTime = 0;
    bool playedBurstSound = true;
    // The beat at which a swap became pending; -1 for none. The music that the coming respin asks for.
    int currentBeat = -1;
    Maybe<std::string> newUnderscore;
};

// What the family adds to `game.Symbol`.
struct MultiplierSymbol : Extension<Symbol> {
    // "Multiplier<multOverlay>" over the cell, on `depth` or the layer "SymbolStatic"; nothing while the jackpot shows.
    HOOK(DrawMultiplierOverlay, void(int reel, int segment, std::optional<int> depth));
};

// What the family adds to `parseAwards`.
struct RespinParse : Extension<ParseAwards> {
    // Notes the first award whose symbol has the attribute "TriggersBell" as the bell award; whether there is one.
    HOOK(CheckForBell, bool(List<host::Award>& awards));
};

// What the family adds to `game.IntelliSymbols`: the reels of the middle-row run that show the major symbol.
struct MiddleRun : Extension<IntelliSymbols> {
    List<bool> isMajor;
    bool hasMajor = false;
    // Sets antiTrigger and smartSound by the run of the record's symbol or wilds along the middle row from reel 1.
    HOOK(ProcessByLines, void(AnticipationHandler& record));
    // The rules that were in place when the family loaded: the stepper's.
    Body<IntelliSymbols, void(AnticipationHandler& record)> common_ProcessBySymbol;
    Body<IntelliSymbols, int(const List<int>& symbols, int type)> common_NumOfSymOnReel;
};

// What the family adds to the anticipation record: the triggers that the middle-row run found.
struct MiddleRunTriggers {
    int numLines = 0;
};

// What the family adds to `game.StandardSpinner`: the symbol announced by "AnticipationSymbol" for this spin.
struct AnnouncedSymbol : Extension<StandardSpinner> {
    Maybe<int> AnticipationSymbol;
};

// Symbols of the family: the wild, the second wild that the anticipation counts as the first, the major symbol.
constexpr int Wild = 0, SecondWild = 1, Major = 2;

// The anticipation movie over the whole screen: its respin version during respins.
std::string AnticipationMovie(Game& game);

// The multiplier's point at a cell: its position plus the burst and multiplier offsets.
Point MultiplierPoint(Game& game, int reel, int segment);

// The act presented is a respin: act 2 or later.
bool InRespin(Game& game);

}  // namespace rw::QIM246
