// Every spin first turns the cells left by the last free spin's grown wilds into the plain wild; once the reels stop, a free
// spin lists its grown wilds on the act before anything after the spin reads them. The bonus spin is made from this state.
#include "common/MainStates/Spin.h"
#include "families/QIM176/QIM176.h"

namespace rw {
namespace {

void ClearOnStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    ClearEW(self.game);
    previous(self, previousState);
}

std::string ListThenDecide(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    List<ExpandedWild>& wilds = ExpandedWildsOf(game.CurrentAct());
    wilds.clear();
    if (game.StageName() == "Bonus") wilds = FindExpandedWilds(game);
    return previous(self);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(ClearOnStart);
    spin.DetermineNextState.Wrap(ListThenDecide);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
