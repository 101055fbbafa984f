// The host evaluates the family's independent cells with its presentation component.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("IndependentReelsPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
