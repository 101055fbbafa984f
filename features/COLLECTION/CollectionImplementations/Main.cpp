// The main side of the implementations whose main stage does no more than reset: the meter module, then the meter's reset
// as the main stage starts.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void ResetPickMeter(Game& game) {
    PickMeterOf(game).Reset();
}

void ResetMultiplierMeter(Game& game) {
    MultiplierMeterOf(game).Reset();
}

// Every tier's meter, and back to tier 1.
void ResetTiers(Game& game) {
    TieredCollectionOf(game).Reset();
}

const Module pick{"CollectionImplementations/CollectToPick/Main",
                  [](Game& game) { LoadMainSide(game, "CollectionImplementations/CollectToPick/Meter", ResetPickMeter); }};
const Module multiplier{"CollectionImplementations/CollectToMultiplier/Main", [](Game& game) {
                            LoadMainSide(game, "CollectionImplementations/CollectToMultiplier/Meter", ResetMultiplierMeter);
                        }};
const Module tiered{"CollectionImplementations/TieredCollectToPick/Main",
                    [](Game& game) { LoadMainSide(game, "CollectionImplementations/TieredCollectToPick/Meter", ResetTiers); }};

}  // namespace
}  // namespace rw
