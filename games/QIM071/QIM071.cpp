/*
 * Gives the game's other modules one shared collection record, kept on the bonus utility, with the
 * cell numbering and tier limits by which they read it.
 */
#include "games/QIM071/QIM071.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"

namespace rw::QIM071 {

CollectionBonus& CollectionOf(Game& game) {
    return game.BonusUtility->Ext<CollectionBonus>();
}

bool IsCollectionSymbol(Game& game, int symbol) {
    return game.Symbol->Attr(symbol, "Collection");
}

int CellNumber(Game& game, int reel, int segment) {
    // Numbers stay unique only while no reel has more rows than reel 1; with 4 rows, reel 3
    // segment 2 is 10.
    return (reel - 1) * game.Stage->GetSegmentCount(1) + segment;
}

int LastCellNumber(Game& game) {
    return game.Stage->GetReelCount() * game.Stage->GetSegmentCount(1);
}

std::optional<int> TierBoundary(const CollectionBonus& collection, int tier) {
    // The list counts from 1. With three boundaries tier 4 has none, which no collected count
    // equals, so the fly starts no further transform.
    if (tier < 1 || tier > collection.colletionTiers.size()) return std::nullopt;
    return collection.colletionTiers[tier];
}

int ShownTier(const CollectionBonus& collection) {
    return std::min(collection.currentTier, collection.colletionTiers.size());
}

void PrepareStateAfterFly(Game& game, std::string_view state) {
    if (!game.ProgressiveReplacedSymbols.empty()) return;
    game.BonusUtility->parseAwards->Prepare(state, game.CurrentAct().awards);
}

}  // namespace rw::QIM071
