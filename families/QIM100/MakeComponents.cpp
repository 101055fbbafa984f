// The host locks the wilds of the free games: the family only names its component.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("SorrelindWildPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
