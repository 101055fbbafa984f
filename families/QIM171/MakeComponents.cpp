// The host evaluates the super symbols' presentation component.
#include "common/Game.h"
#include "host/Host.h"

namespace rw::QIM171 {
namespace {

void Load(Game& game) {
    Require(game.host.evaluator, "the host's evaluator").AddPresentationComponent("SuperSymbolPC");
}

const Module module{"MakeComponents", Load};

}  // namespace
}  // namespace rw::QIM171
