// The legacy shims: the stage objects, `Slot` and `Input` answer what the host's services own.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Legacy/Input", "Legacy/MainStage", "Legacy/BonusStage", "Legacy/Slot"});
}

const Module module{"LegacyRoot", Load};

}  // namespace
}  // namespace rw
