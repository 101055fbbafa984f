// The host evaluates the super symbols' presentation component.
#include "common/Game.h"
#include "common/HostComponents.h"
#include "host/Host.h"

namespace rw::QIM171 {
namespace {

void MakeComponents(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("SuperSymbolPC");
}

void Load(Game& game) {
    game.Ext<HostComponents>().MakeComponents = MakeComponents;
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw::QIM171
