// Each preparation of the free games, a retrigger's too, restarts the collection: the count at tier 1 and both sums at 0.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

void RestartCollection(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    CollectionBonus& collection = CollectionOf(game);
    collection.collected = 0;
    collection.currentTier = 1;
    collection.collectionWin = 0;
    collection.CollectionWin = 0;
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(RestartCollection);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw::QIM071
