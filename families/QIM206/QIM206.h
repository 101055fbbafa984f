#pragma once

#include <optional>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "features/PICKBONUS/PickBonus.h"

// Family QIM206: a bonus symbol that becomes the free-games or the pick symbol on each reel, a pick-bonus symbol, per-reel
// wild variants, a tiered pick with lives, credits, continue and grobble objects, and a jackpot award.
namespace rw {

// What the host adds to an act: `act.Ext<QIM206Act>()`. Per reel from 1, the offset of that reel's wild variant from
// BASE_WILD_INDEX; absent for an act that sends none.
struct QIM206Act {
    Maybe<List<int>> wilds;
};

// The family's members of the framework objects it changes, kept for the games built on it.
struct QIM206Globals {
    Body<IntelliSymbols, void(AnticipationHandler& record)> common_ProcessBySymbol;
    Body<Reel, PulledSymbol(SpinRecord& record)> common_PullNewSymbol;
    // A pick win of the main stage: the win cycle and the prototype's win meter use it while it holds a value.
    Maybe<Money> PickWin;
};
QIM206Globals& QIM206Of(Game& game);

// The earlier members that the family's award parsing wraps, kept for the games built on it: `parseAwards->Ext<QIM206Parse>()`.
struct QIM206Parse : Extension<ParseAwards> {
    std::remove_const_t<BodyOf<&ParseAwards::GetWinSoundForSymbolType>> common_GetWinSoundForSymbolType;
    std::remove_const_t<BodyOf<&ParseAwards::ShouldGoToAnimate>> common_ShouldGoToAnimate;
};

// The earlier movie of a cell that the main win cycle wraps: `winCycle->Ext<QIM206WinCycle>()`.
struct QIM206WinCycle : Extension<WinCycle> {
    std::remove_const_t<BodyOf<&WinCycle::GetMovieForPosition>> common_GetMovieForPosition;
};

// What both stage utilities share: `utility.Ext<QIM206Utility>()`.
struct QIM206Utility : Extension<StageUtility> {
    // Whether the awards hold a jackpot (type -1); prints "Hit JackpotActive" when they do.
    HOOK(jackpotActive, bool(const List<host::Award>& awards));
};
bool JackpotActiveOf(StageUtility& self, const List<host::Award>& awards);
// The stage's jackpot question for the awards.
inline bool HoldsJackpot(Game& game, const List<host::Award>& awards) {
    return game.Utility().Ext<QIM206Utility>().jackpotActive(awards);
}

// A point that the game's settings give as the keys "<name>.x" and "<name>.y" of `Settings2`.
Point SettingsKeyPoint(Game& game, std::string_view name);

// A new pick starts with no award of an earlier fly-up pending.
void ForgetPendingFlyups(Game& game);

// What the family adds to the pick loop: `PickLoopOf(game).Ext<QIM206Loop>()`.
struct QIM206Loop : Extension<PickLoop> {
    // The bottom banner and its cycle banner, each five seconds in turn with a half-second fade in and out.
    HOOK(DrawBottomBanner, void());
};

// The pick's meters of a tier: the credits collected, or in tier 1 the lives question, and the row of lives.
void DrawLivesPickMeters(Game& game, int tier);

// The layout's pick-bonus symbol (GAME_FEATURE.PICK_BONUS_SYMBOL).
int PickBonusSymbol(Game& game);
// Whether the act's replacement for the stage's bonus symbol on the reel is a pick symbol.
bool PickReplacement(Game& game, int reel);

}  // namespace rw
