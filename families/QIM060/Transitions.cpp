// The family's transitions, built with its own movie component: an intro and a bonus-complete that swap at 1.5 s, and a
// math screen of three links (intro, two plays of a loop, outro) that carries the bonus win throughout.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

std::string BonusWin(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

void Load(Game& game) {
    game.Load({"TransitionLookup", "Transition/Movie"});
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] = FixedTransition(t, "TransitionIntro", true);

    // The links' components are reset once, as the chain starts, so the outro goes on with the loop where it stood.
    const Ref<TransitionState> intro = t.New({t.Movie("BonusToMathscreenIntro"), t.EnduringSound("BonusToMathscreenIntro"),
                                              t.AlphaText("TotalBonusWin", BonusWin, 0.4, 0.6, 10.0, 10.0)},
                                             when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> loop =
        t.New({t.Movie("BonusToMathscreenLoop", true), t.Sound("BonusToMathscreenLoop", true), t.Text("TotalBonusWin", BonusWin)},
              when.MovieIterations(1, 2), std::nullopt);
    const Ref<TransitionState> outro =
        t.FromBonus({t.Movie("BonusToMathscreenLoop", false, 0.75), t.Movie("BonusToMathscreenOutro"),
                     t.EnduringSound("BonusToMathscreenOutro"), t.AlphaText("TotalBonusWin", BonusWin, 0.0, 0.0, 1.2, 1.6)},
                    when.AssetComplete(2), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    game.TransitionStates["Mathscreen"] = intro;

    game.TransitionStates["BonusComplete"] = FixedTransition(t, "BonusComplete", false);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
