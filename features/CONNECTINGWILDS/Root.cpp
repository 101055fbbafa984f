// The pack's root: the transformation state and the connectors' landing.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"MainStates/MainCWTransform", "ConnectorLanding"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
