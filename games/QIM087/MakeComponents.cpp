// The host presents the enduring wilds.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("EnduringWildsPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
