// The bonus's win cycle draws the main win cycle's win box; its exit is the main one's, which the mobile platform gives it.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<WinCycle> bonus = game.BonusStates.winCycle) TakeMainWinBox(*bonus);
}

const Module module{"Platform/Mobile/Publisher/RAZ/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
