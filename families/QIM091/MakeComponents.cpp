// The host presents the multiplier collection of the free spins: the family names its component.
#include "common/Game.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("MultiplierCollectionPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
