// The host's evaluation knows the upgraded symbols of the next act.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("TumbleUpgradePC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
