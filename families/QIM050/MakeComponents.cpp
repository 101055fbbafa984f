// The host draws the locking wilds and the bonus multiplier itself: the family only names its components.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    evaluator.AddPresentationComponent("LockingWildPC");
    evaluator.AddPresentationComponent("BonusMulPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
