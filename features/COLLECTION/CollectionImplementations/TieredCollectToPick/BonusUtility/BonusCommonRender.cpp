// The tiered collect to pick's common render draws and advances every tier's meter.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Load(Game& game) {
    HookBonusCommonRender(game, RenderAndUpdate<TieredCollectionOf>);
}

const Module module{"CollectionImplementations/TieredCollectToPick/BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
