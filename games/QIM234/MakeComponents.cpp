// The host's evaluation gives every cell its own stop and names award cells by independent reel.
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
