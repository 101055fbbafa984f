// The collect to multiplier, main side: the meter, and its reset as the main stage starts.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Reset(Game& game) {
    MultiplierMeterOf(game).Reset();
}

void Load(Game& game) {
    game.Load("CollectionImplementations/CollectToMultiplier/Meter");
    HookMainStageStart(game, Reset);
}

const Module module{"CollectionImplementations/CollectToMultiplier/Main", Load};

}  // namespace
}  // namespace rw
