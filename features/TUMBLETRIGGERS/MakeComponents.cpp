// The host's evaluation delivers a triggered spin's cascade as the further acts of its result, each with its pops.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("SpinToTumblePC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
