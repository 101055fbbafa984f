// The older wait gives the host a minute to answer before it gives up; otherwise it is the framework's.
#include "common/Game.h"
#include "common/MainStates/Wait.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.wait->MaxWaitTime = 60;
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
