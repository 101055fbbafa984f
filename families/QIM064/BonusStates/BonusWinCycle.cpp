// The bonus win cycle lays the meter's idle movie over the meter.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

// Puts the level's idle movie over the bonus win cycle: Load extends the state, each frame draws
// the movie and hands on to the parent's frame, and the state's end rewinds it.
constexpr std::string_view Id = "QIM064.BonusWinCycle";

Ref<State> Frame(State& state) {
    WinCycle& self = state.As<WinCycle>();
    Game& game = self.game;
    DrawMeterMovie(game, "MultiplierIdle", 1);
    game.Stage->PlaySound("MultiplierIdle");
    return self.Parent(Id).CallFor(self);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    Game& game = state.game;
    // Built from the same prefix and level as in Frame: at level 3 both name MultiplierIdle3.
    game.Stage->RewindMovie(Cat("MultiplierIdle", AdvanceOf(game).CurrentCount));
    previous(state, next);
}

void Load(Game& game) {
    game.BonusStates.winCycle = extendWithId(game.BonusStates.winCycle, Id);
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.exec = Frame;
    winCycle.OnStateEnd.Wrap(OnStateEnd);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
