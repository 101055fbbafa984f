// The host's complimentary award (type -1) leaves a free spin's award list before it is parsed, and its win leaves the act's;
// the add-on presents the award itself on the way back to the main game.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    host::Act& act = game.CurrentAct();
    Money removed;
    awards.RemoveIf([&removed](const host::Award& award) {
        if (!IsComplimentaryAward(award)) return false;
        removed += award.win;
        return true;
    });
    act.win -= removed;
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
