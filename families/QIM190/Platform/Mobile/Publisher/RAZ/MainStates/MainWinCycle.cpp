// For real money no background piece is drawn behind the cells of the award on show.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void NoBackgroundOverlay(WinCycle&, int, int) {}

void Load(Game& game) {
    game.MainStates.winCycle->DrawBackgroundOverlay = NoBackgroundOverlay;
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
