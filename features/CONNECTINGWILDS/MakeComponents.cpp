// The host's evaluation writes the connection of every act of the main stage.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("WildConnectPresentationComponent");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
