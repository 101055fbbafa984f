// The bonus's win cycle celebrates as the main one does on touch builds; the publisher gives it its exit.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<WinCycle> bonus = game.BonusStates.winCycle) bonus->DoCelebration = MobileCelebration;
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
