// The collect to pick, bonus side: award parsing collects the collection symbols of the awards, a complete meter leads
// to the pick at the end of the bonus, the common render draws the meter and the bonus stage's start plays its intro.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Activate(Game& game) {
    PickMeterOf(game).Activate();
}

void Load(Game& game) {
    HookCollectThenDecide(game, CollectThenDecide<PickMeterOf>);
    HookPickTransition(game);
    HookBonusCommonRender(game, RenderAndUpdate<PickMeterOf>);
    HookBonusStageStart(game, Activate);
}

const Module module{"CollectionImplementations/CollectToPick/Bonus", Load};

}  // namespace
}  // namespace rw
