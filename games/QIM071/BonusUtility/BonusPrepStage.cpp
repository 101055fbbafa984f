// Each entry into the free games restarts the collection at tier 1, a retrigger's too. The collection awards' sum that the
// math screen shows apart restarts only with a new bonus: the bonus win meter runs on through a retrigger, and the math
// screen would otherwise count the earlier collection awards as the rest of the win.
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
    if (previousStage.GetName() != game.BonusStage->GetName()) collection.CollectionWin = 0;
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(RestartCollection);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw::QIM071
