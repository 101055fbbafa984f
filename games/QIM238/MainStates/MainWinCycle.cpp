// No win banners: neither the start of the win cycle nor a change of award shows one, in either stage.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void NoWinBanner(WinCycle&, const host::Award*) {}

void Load(Game& game) {
    game.MainStates.winCycle->CycleWinBanner = NoWinBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
