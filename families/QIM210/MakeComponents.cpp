// The host's evaluation supplies the credit values of every strip position.
#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("WYSIWYGReelsPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
