// Fixed fade and swap times: the intro swaps at 0.55 s and shows the bonus stage's spins in all; the way out swaps at 1.5 s.
// Each ends with its movie, and its sound plays on. The retrigger stays the common one.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double IntroSwap = 0.55;

std::string TotalSpins(Game& game) {
    return Cat(game.BonusStage->totalSpins());
}

Ref<TransitionState> Intro(Transition& t) {
    Conditions& when = *t.Condition;
    return t.IntoBonus(
        {t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"), t.AlphaText("IntroSpins", TotalSpins, 0.92, 1.2, 4.7, 4.9)},
        when.AssetComplete(1), when.TimeElapsed(IntroSwap));
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates["TransitionIntro"] = Intro(t);
    game.TransitionStates["Mathscreen"] = FixedMathscreen(t, {.inStart = 1, .inDone = 1.15, .outStart = 4.5, .outDone = 4.8}, true);
    game.TransitionStates["BonusComplete"] = FixedTransition(t, "BonusComplete", false, {}, true);
    UseCommonTransitionLookup(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
