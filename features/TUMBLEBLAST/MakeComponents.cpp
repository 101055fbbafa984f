// The host's evaluation decides which cells each blast removes.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("TumbleBlastPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
