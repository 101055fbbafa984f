// A click ends the bonus intro once it has shown for a moment; the transition then swaps into the bonus itself.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

bool ClickEndsIntro(Previous<&Condition::Evaluate> previous, Condition& self, TransitionState* intro, std::optional<double> elapsed) {
    Game& game = self.game;
    if (game.Input->GetBufferedMouseButton(MOUSE_LEFT) &&
        elapsed.value_or(0) >= game.LYT.Number("FEATURE.NEROWICK_GAMES_CONFIG.INTRO_SLAM_DELAY"))
        return true;
    return previous(self, intro, elapsed);
}

void Load(Game& game) {
    Require(game.TransitionStates.Find("TransitionIntro").get(), "the bonus intro transition")
        .As<TransitionState>()
        .StateDoneCondition->Evaluate.Wrap(ClickEndsIntro);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
