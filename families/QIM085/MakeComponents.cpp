// The host draws the paylines through a component of its own, which moves them into the bonus reel window.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    evaluator.AddPresentationComponent("TenzalPaylinePC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
