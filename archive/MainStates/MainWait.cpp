// The older wait gives the host a minute to answer before it gives up, and refuses a tumble that drops in a cell the host has
// no symbol for; otherwise it is the framework's.
#include "archive/ReelTumbler.h"
#include "common/Game.h"
#include "common/MainStates/Wait.h"

namespace rw {
namespace {

void Load(Game& game) {
    Wait& wait = *game.MainStates.wait;
    wait.MaxWaitTime = 60;
    wait.CheckShown = CheckRefillSymbols;
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
