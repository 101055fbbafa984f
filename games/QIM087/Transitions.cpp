// The intro starts the bonus music: "BonusUnderscore" plays on into the bonus, over the spins won.
#include "common/Game.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"), t.EnduringSound("BonusUnderscore"),
                     LayoutFadingText(t, "SpinsWon", FreeSpinsWon, "TRANSITION.INTRO_FONT_")},
                    when.AssetComplete(1), when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME")));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
