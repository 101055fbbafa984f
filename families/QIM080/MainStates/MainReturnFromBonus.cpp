// The return from the bonus marks a multiplier award that is still to be rolled up.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

void MarkTheAwardToCome(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    PostBonusRollupOf(game) = BonusMultAward(game) > 0;
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateStart.Wrap(MarkTheAwardToCome);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
