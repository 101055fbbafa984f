// Plain transitions with a stage swap at 1.5 s; the retrigger and the lookup stay the common ones.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    const int layer = TransitionLayer(game, "TransitionIntoBonus");
    game.TransitionStates["TransitionIntro"] = FixedTransition(t, "TransitionIntro", true);
    const Ref<TransitionState> mathscreen = FixedTransition(
        t, "BonusToMathscreen", false, {LayoutFadingText(t, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_")}, true);
    const Ref<TransitionState> complete = FixedTransition(t, "BonusComplete", false);
    mathscreen->Layer = complete->Layer = layer;
    game.TransitionStates["Mathscreen"] = mathscreen;
    game.TransitionStates["BonusComplete"] = complete;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
