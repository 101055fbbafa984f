// The host's evaluation makes the respin acts.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("RespinPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
