// The host draws the paylines through a component of its own, which moves them into the bonus reel window.
#include "common/Game.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

void Load(Game& game) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    evaluator.AddPresentationComponent("TenzalPaylinePC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
