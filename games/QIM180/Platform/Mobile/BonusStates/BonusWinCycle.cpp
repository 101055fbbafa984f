// The free games' win cycle draws the main one's background pieces, band included.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.winCycle->DrawBackgroundOverlay = game.MainStates.winCycle->DrawBackgroundOverlay.Get();
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
