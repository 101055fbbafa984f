// The bonus ends on a still screen under its sound; the intro's sound stops with the intro movie.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    SetBonusComplete(game, 2.5);
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Components[2] = Owned<Component>(game.Transition->Sound("TransitionIntro"));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
