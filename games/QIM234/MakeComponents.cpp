// The host's evaluation gives every cell its own stop and names award cells by independent reel.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("IndependentReelsPC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
