// The character is back at once after the pick, with no return movie; bonus symbols take the return's bonus movie, or their
// movie without text, while every other cell takes the main win cycle's.
#include "common/MainStates/WinCycle.h"
#include "families/QIM033/QIM033.h"

namespace rw {
namespace {

void SkipReturnMovie(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.Ext<CharacterReturn>().ZantorReturned = true;
    LootFlagsOf(self.game).IsCharacterAnimating = false;
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart.Wrap(SkipReturnMovie);
    // The framework's choice, in place of the family's copy of the main win cycle's.
    state.GetMovieForPosition = state.Parent("QIM033.returnFromBonusWinCycle").GetMovieForPosition.Get();
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
