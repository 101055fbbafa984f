// The tiered collect to pick, bonus side: its finish-act, common-render and spin modules, where later layers change them,
// and the intro of tier 1 as the bonus stage starts.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Activate(Game& game) {
    TieredCollectionOf(game).Activate();
}

void Load(Game& game) {
    game.Load({"CollectionImplementations/TieredCollectToPick/BonusUtility/BonusFinishAct",
               "CollectionImplementations/TieredCollectToPick/BonusUtility/BonusCommonRender",
               "CollectionImplementations/TieredCollectToPick/BonusStates/BonusSpin"});
    HookBonusStageStart(game, Activate);
}

const Module module{"CollectionImplementations/TieredCollectToPick/Bonus", Load};

}  // namespace
}  // namespace rw
