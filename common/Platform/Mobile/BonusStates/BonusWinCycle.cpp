// The bonus's win cycle celebrates with the main one's celebration, whatever a layer made of it; the publisher gives it its
// exit.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle, main = game.MainStates.winCycle;
    if (bonus && main) bonus->DoCelebration = main->DoCelebration;
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
