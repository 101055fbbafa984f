// The intro into the free spins shows the spins won, and swaps the stages at 1.5 s.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"),
                     LayoutFadingText(t, "IntroTransFont", FreeSpinsWon, "TRANSITION.INTRO_FONT_", "vcenter")},
                    when.AssetComplete(1), when.TimeElapsed(1.5));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
