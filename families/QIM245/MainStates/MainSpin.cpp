// A new spin forgets the last act's pick.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    if (std::exchange(game.MainUtility->finishAct->Ext<PickFinishAct>().enteredPickBonus, false)) PickParseOf(game).pickBonusAwards.reset();
    // A return win cycle that a layer starts without crediting leaves the mark: the next return is the free spins' again.
    PickFlagsOf(game).returningFromPick = PickFlagsOf(game).freeSpinsAfterPick = false;
    previous(self, last);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM245
