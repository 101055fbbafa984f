// The tiered collect to pick's common render draws and advances every tier's meter.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Render(Game& game) {
    TieredCollection& record = TieredCollectionOf(game);
    record.Render();
    record.Update();
}

void Load(Game& game) {
    HookBonusCommonRender(game, Render);
}

const Module module{"CollectionImplementations/TieredCollectToPick/BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
