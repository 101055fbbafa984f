// The collection's bookkeeping on the bonus record, and the two states of its presentation.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "games/QIM071/QIM071.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM071 {
namespace {

// Each collected symbol counts the tier that it was collected in: 1 up to the first boundary, 2 up to the second, 3 after.
int CollectedMultiple(const CollectionBonus& collection) {
    const int first = collection.colletionTiers[1], second = collection.colletionTiers[2];
    const int n = collection.collected;
    if (n <= first) return n;
    if (n <= second) return first + 2 * (n - first);
    return first + 2 * (second - first) + 3 * (n - second);
}

Money CollectionBet(Game& game) {
    if (TournamentEnabled(game) && game.host.metaGame) return game.host.metaGame->GetTournamentBet();
    return game.Stage->GetBet();
}

void UpdateColletionWin(StageUtility& self) {
    CollectionBonus& collection = self.Ext<CollectionBonus>();
    collection.collectionWin = CollectionBet(self.game) * CollectedMultiple(collection);
}

void Load(Game& game) {
    CollectionOf(game).UpdateColletionWin = UpdateColletionWin;
    game.Load("BonusStates/BonusFly");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM071
