// The meta-game stays locked while the bonus win is presented; a visit to the paytable or a level-up neither unlocks it on
// the way out nor locks it again on the way back.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

bool Interlude(const State* state) {
    return IsNamed(state, "paytable") || IsNamed(state, "levelUp");
}

void Lock(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    if (game.MetaGame && !(last && last->SuspendedState) && !Interlude(last)) game.MetaGame->Lock(true);
}

void Unlock(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    if (game.MetaGame && !Interlude(next)) game.MetaGame->Lock(false);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.returnFromBonusWinCycle;
    winCycle.OnStateStart.Wrap(Lock);
    winCycle.OnStateEnd.Wrap(Unlock);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
