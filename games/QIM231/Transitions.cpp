// The way back from the free spins: "BonusComplete" loops for the layout's length, fading in at its start and out at its
// end, over its sound, which plays on; the stages swap at the layout's swap time.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double length = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_BONUSCOMPLETE_LOOP");
    const double fadeIn = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_BONUSCOMPLETE_FADEIN");
    const double fadeOut = game.LYT.Number("PRESENTATION.TRANSITION.OUTRO_BONUSCOMPLETE_FADEOUT");
    const Ref<Component> movie = t.AlphaBlend(t.Movie("BonusComplete", true, length, {}), 0.0, fadeIn, length - fadeOut, length, false);
    game.TransitionStates["BonusComplete"] = t.FromBonus({movie, t.EnduringSound("BonusComplete")}, when.AssetComplete(1),
                                                         when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME")));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
