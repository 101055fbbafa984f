// The tiered collect to pick, main side: the tier meters, and their reset to tier 1 as the main stage starts.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Reset(Game& game) {
    TieredCollectionOf(game).Reset();
}

void Load(Game& game) {
    game.Load("CollectionImplementations/TieredCollectToPick/Meter");
    HookMainStageStart(game, Reset);
}

const Module module{"CollectionImplementations/TieredCollectToPick/Main", Load};

}  // namespace
}  // namespace rw
