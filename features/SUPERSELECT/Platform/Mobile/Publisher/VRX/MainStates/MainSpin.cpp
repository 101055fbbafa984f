// Each free spin with awards reports its experience less the share held back for the win paid after the bonus.
#include "common/MainStates/Spin.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    Act& act = game.CurrentAct();
    if (game.InBonus() && act.playerXP && act.gameXP) {
        const SuperSelectStage::XPRemoval& removal = SuperSelectOf(*game.MainUtility).xpRemoval;
        *act.playerXP -= removal.playerXP;
        *act.gameXP -= removal.gameXP;
    }
    if (previous) previous(self, awards);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(ModifyAwardList);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
