// The host locks the wilds of the free games: the family names its one component, in place of any that an earlier layer
// named.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("SorrelindWildPC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
