// While a pick act's pick is still to come, the real-money layer keeps the interface inactive: the host sees the game busy
// and no pay table opens over the pick.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

std::string HandleLevelUp(Previous<&WinCycle::HandleLevelUp> previous, WinCycle& self, std::string_view next) {
    std::string result = previous(self, next);
    Game& game = self.game;
    if (result == "pickIntro" || (result == self.Name && IsPickActNow(game) && !PickOf(game).pickOver)) game.UI_ACTIVE = false;
    return result;
}

void Load(Game& game) {
    game.MainStates.winCycle->HandleLevelUp.Wrap(HandleLevelUp);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM199
