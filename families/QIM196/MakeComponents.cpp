// The host changes the paylines it draws through a presentation component of its own.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw::QIM196 {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("ModifyPaylinePC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw::QIM196
