// An act that wins the bonus starts its loop sound as the animation of its winning symbols ends.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void StartBonusLoop(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    Game& game = self.game;
    const std::optional<std::string>& stage = game.CurrentAct().nextStageKey;
    if (stage && *stage == "Bonus") game.Stage->PlaySound("B1B2Loop");
}

void Load(Game& game) {
    game.MainStates.animate->OnStateEnd.Wrap(StartBonusLoop);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
