// The host's evaluation gives the cash value of every scatter of the strips.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("ScatterTallexPresentationComponent");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
