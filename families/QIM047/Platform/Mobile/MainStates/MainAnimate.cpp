// On phones and tablets a spin press slams the trigger's animation, and a trigger that pays nothing goes from it straight
// into the transition, without pre-show or win cycle.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (game.Platform->Input->SpinPressed()) self.As<Animate>().Slammed = true;
    std::string next(name);
    const Act& act = game.CurrentAct();
    if (next != "animate" && game.StageName() == "Main" && act.nextStageKey && act.win == 0) next = (*game.Utility().finishAct)(false);
    return previous(self, next);
}

void Load(Game& game) {
    game.MainStates.animate->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
