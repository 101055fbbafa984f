// Both win cycles celebrate with coins, whatever the layout names.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->CelebrationMovie = "MobileCelebration_Coins";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
