// Plain transitions with a stage swap at 1.5 s; the retrigger and the lookup stay the common ones.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const int layer = TransitionLayer(game, "TransitionIntoBonus");
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> mathscreen =
        t.FromBonus({t.Movie("BonusToMathscreen"), LayoutFadingText(t, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_"),
                     t.EnduringSound("BonusToMathscreen")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    mathscreen->Layer = complete->Layer = layer;
    game.TransitionStates["Mathscreen"] = mathscreen;
    game.TransitionStates["BonusComplete"] = complete;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
