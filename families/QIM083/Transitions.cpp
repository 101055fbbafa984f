// The intro into the free spins: its sound stops with it, the spins won show in the family's font, and the stages swap at
// 1.5 s. The other transitions are the common ones.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.Sound("TransitionIntro"),
                     LayoutFadingText(t, "GamesAwarded", FreeSpinsWon, "TRANSITION.INTRO_FONT_", "vcenter")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
