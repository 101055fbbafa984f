// The phone celebration whatever the layout names, and no win loop sound for any symbol.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

std::string NoLoopSound(WinCycle&, int) {
    return {};
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CelebrationMovie = "MobileCelebration";
    winCycle.GetLoopSoundForSymbolType = NoLoopSound;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
