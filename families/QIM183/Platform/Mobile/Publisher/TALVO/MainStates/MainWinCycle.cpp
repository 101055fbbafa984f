// The host's buttons stay inactive while the win cycle is about to hand over to the climb pick.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

std::string HandleLevelUp(Previous<&WinCycle::HandleLevelUp> previous, WinCycle& self, std::string_view next) {
    previous(self, next);
    Game& game = self.game;
    const Act* const act = game.FindCurrentAct();
    const bool pickToCome = next == self.Name && act && !act->pickedList.empty() && !MysteryOf(game).returnFromPick;
    if (next == "pickBonusIntro" || pickToCome) game.UI_ACTIVE = false;
    return std::string(next);
}

void Load(Game& game) {
    game.MainStates.winCycle->HandleLevelUp.Wrap(HandleLevelUp);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
