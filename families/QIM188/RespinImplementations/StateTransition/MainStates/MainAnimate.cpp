// The animate state of the family's respins: an act that only awards respins is shown undimmed, and a respin act's win cycle
// always runs, since its awards are presented and cycled like any other act's.
#include <algorithm>

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM188/QIM188.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"
#include "features/RESPINS/Respins.h"

namespace rw::QIM188 {
namespace {

bool OnlyRespinAwards(Game& game) {
    const List<host::Award>& awards = game.CurrentAct().awards;
    return !awards.empty() &&
           std::all_of(awards.begin(), awards.end(), [&game](const host::Award& award) { return IsRespinAward(game, award); });
}

Ref<State> UndimmedForRespinsOnly(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (!OnlyRespinAwards(game)) return previous(self);
    const ScopedValue undimmed(game.LYT, "PRESENTATION.ANIMATE.SHOW_DIM", Tree(false));
    return previous(self);
}

// The respin feature hands an act of respin awards alone straight to the win cycle's exit; the family cycles it.
Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (name != "winCycle" || !game.Ext<RespinGlobals>().InRespin) return previous(self, name);
    return game.SlotState->DeriveNextState(self, name);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.exec.Wrap(UndimmedForRespinsOnly);
    animate.DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM188
