// The free-spin intro shows the spins won over its movie: those of the act that triggers, which need not be the spin's first.
#include "common/Game.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"

namespace rw::QIM245 {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double swap = game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0);
    game.TransitionStates["TransitionIntro"] = t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"),
                                                            LayoutFadingText(t, "SpinsWon", FreeSpinsWon, "TRANSITION.INTRO_FONT_")},
                                                           when.AssetComplete(1), when.TimeElapsed(swap));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM245
