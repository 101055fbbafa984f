// The host's evaluation fills the torrik fields of each act.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("TorrikCollectionPresentationComponent");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
