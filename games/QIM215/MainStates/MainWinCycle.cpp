// The bonus symbol's "BO1" starts again when the win cycle comes back from the level-up pop-up, once its intro is over, and
// loops while a transition covers the win cycle.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

constexpr std::string_view Loop = "BO1";

void RestartAfterLevelUp(Previous<&State::OnStateStart> previous, State& self, State* from) {
    GameStage& stage = *self.game.Stage;
    if (IsNamed(from, "levelUp") && stage.MovieIsDone("BO1Intro")) stage.RewindMovie(Loop);
    previous(self, from);
}

void LoopUnderTransition(Previous<&State::TransitionCallback> previous, State& self) {
    GameStage& stage = *self.game.Stage;
    if (stage.MovieIsDone(Loop)) stage.RewindMovie(Loop);
    previous(self);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(RestartAfterLevelUp);
    winCycle.TransitionCallback.Wrap(LoopUnderTransition);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
