// The host's components that the block bonus's results need: the auxiliary reels and the collect pays.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw {
namespace {

void MakeComponents(Game& game) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    evaluator.AddPresentationComponent("AuxReelPC");
    evaluator.AddPresentationComponent("CollectPaysPC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw
