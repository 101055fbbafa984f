// The host draws the locking wilds itself: the family only names its component.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("LockingWildPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
