// The common transition lookup, and an intro that shows the free games awarded from 2.75 s to 4.75 s, at full strength. The
// stages swap at 1 s, so the count is the bonus stage's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.0, CountShown = 2.75, CountGone = 4.75;

std::string FreeGamesAwarded(Game& game) {
    return Cat(game.BonusStage->totalSpins());
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] = t.IntoBonus(
        {t.Movie("TransitionIntro"), t.AlphaText("FreeGamesAwarded", FreeGamesAwarded, CountShown, CountShown, CountGone, CountGone),
         t.EnduringSound("TransitionIntro")},
        when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
