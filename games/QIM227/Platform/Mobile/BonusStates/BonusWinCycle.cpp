// The free games celebrate as the main game does.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.winCycle->DoCelebration = game.MainStates.winCycle->DoCelebration.Get();
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
