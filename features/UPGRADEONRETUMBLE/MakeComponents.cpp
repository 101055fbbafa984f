// The host's evaluation knows the upgraded symbols of the next act.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("TumbleUpgradePC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
