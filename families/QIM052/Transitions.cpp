// Plainer transitions than the common ones: the stages swap at 1.5 s, the intro counts no spins, and the retrigger shows
// its limit image once the meter stands at 60.
#include "common/Game.h"
#include "common/PopUpRetrigger.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;
constexpr int FreeGamesLimit = 60;

// Chosen as the retrigger starts, before the meter counts the spins it adds.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter >= FreeGamesLimit ? 2 : 1;
}

void Load(Game& game) {
    // The framework's lookup again, over any layer's before.
    game.TransitionLookup = TableLookup;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["Mathscreen"] = t.FromBonus({t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"),
                                                       t.AlphaText("TotalBonusWin", TotalBonusWin, 0.7, 2.4, 3.5, 4.2)},
                                                      when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));

    t.GetRetriggerBranch = RetriggerBranch;
    game.TransitionStates["Retrigger"] = PopUpOrLimitRetrigger(t, t.GetRetriggerBranch.Get());
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
