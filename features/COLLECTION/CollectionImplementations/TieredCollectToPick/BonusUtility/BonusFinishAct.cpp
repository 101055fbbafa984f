// The end of the free spins goes to the pick once tier 1 is complete.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Load(Game& game) {
    HookPickTransition(game);
}

const Module module{"CollectionImplementations/TieredCollectToPick/BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
