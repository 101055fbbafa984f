// A tier-pick act's trigger animates, then its pick begins with the intro: the animate state hands on to it in place of the
// state that it would have chosen.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

Ref<State> IntoThePick(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    if (IsTierPickAct(game.CurrentAct()) && next != "animate" && next != "invalid") {
        PickProgressionOf(game).ResetPickBonus();
        return previous(self, "PickTransition");
    }
    return previous(self, next);
}

void Load(Game& game) {
    game.MainStates.animate->DeriveNextState.Wrap(IntoThePick);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM079
