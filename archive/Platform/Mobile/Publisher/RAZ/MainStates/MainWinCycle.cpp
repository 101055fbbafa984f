// The win cycle's exit on the real-money body, by the older root's rules; the interface comes back at the end of a roll-up
// outside tumbling only.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string HandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    if (!game.Utility().tumbling) game.UI_ACTIVE = true;
    return std::string(next);
}

void Load(Game& game) {
    InstallRealMoneyWinCycle(game);
    if (const Ref<WinCycle> winCycle = game.MainStates.winCycle) winCycle->HandleLevelUp = HandleLevelUp;
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
