// The collect to free games, bonus side: award parsing collects the collection symbols of the awards, the common render
// draws the meter, and the bonus stage's start plays its intro.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Activate(Game& game) {
    BonusSpellingMeterOf(game).Activate();
}

void Load(Game& game) {
    HookCollectThenDecide(game, CollectThenDecide<BonusSpellingMeterOf>);
    HookBonusCommonRender(game, RenderAndUpdate<BonusSpellingMeterOf>);
    HookBonusStageStart(game, Activate);
    game.Load("CollectionImplementations/CollectToFreeGames/BonusUtility/BonusFinishAct");
}

const Module module{"CollectionImplementations/CollectToFreeGames/Bonus", Load};

}  // namespace
}  // namespace rw
