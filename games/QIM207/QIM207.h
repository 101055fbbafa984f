#pragma once

#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainParseAwards.h"
#include "core/List.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

// Game QIM207 on the expanding-wild family QIM025, with the expanding-wilds pack growing wilds leftwards in the free games.
namespace rw {

// The expansions of the current free spin: the movie positions of the first expansion record of the bonus stage's
// "ExpandingWildsFeature", emptied at every spinner start until the feature fills it; none where the bonus stage has no
// such state or record.
List<MoviePosition>* ExpansionListOf(Game& game);
// Whether the current free spin has an expansion.
bool AnyExpansion(Game& game);
// The expansion whose anchor is the cell, if any. Reels and segments from 1.
const MoviePosition* ExpansionAnchoredAt(Game& game, int reel, int segment);

// A wild cell that an expansion covers: in its row, no further right than the reel where the trigger landed, and not on
// reel 2, where the anchors stand.
bool CoveredWild(Game& game, int reel, int segment);
// The bonus animate state's wraps, on every platform: a covered wild draws nothing, and the earlier drawing's answer is not
// passed on; while the state plays, it has no win movie, which the state would wait for.
bool DrawUncoveredMovie(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
                        std::optional<int> layer);
std::optional<std::string> NoMovieWhereCovered(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment);
// Both, on the state.
void SuppressCoveredWilds(Animate& animate);

// The symbol drawing that the game found: `symbol.Ext<QIM207Symbol>()`.
struct QIM207Symbol : Extension<Symbol> {
    BodyOf<&Symbol::Animate> Game_Animate;
};

// The win-sound choice that the game found: `parseAwards.Ext<QIM207ParseAwards>()`.
struct QIM207ParseAwards : Extension<ParseAwards> {
    BodyOf<&ParseAwards::GetWinningSymbolSoundType> Game_GetWinningSymbolSoundType;
};

}  // namespace rw
