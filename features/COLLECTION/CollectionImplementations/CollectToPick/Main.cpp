// The collect to pick, main side: the meter, and its reset as the main stage starts.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Reset(Game& game) {
    PickMeterOf(game).Reset();
}

void Load(Game& game) {
    game.Load("CollectionImplementations/CollectToPick/Meter");
    HookMainStageStart(game, Reset);
}

const Module module{"CollectionImplementations/CollectToPick/Main", Load};

}  // namespace
}  // namespace rw
