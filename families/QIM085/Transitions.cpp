// The intro into the free spins is the chosen symbol's; the ways out swap at a fixed time, and their sounds stop with them.
// The mathscreen's total fades by the layout's values as they stand when it is drawn.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

constexpr double SwapSeconds = 1.5;

std::string ChosenIntro(Game& game) {
    return Cat("TransitionIntro", MainChoice(game));
}

void Load(Game& game) {
    // The framework's lookup again, over any layer's before.
    game.TransitionLookup = TableLookup;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie(Word(ChosenIntro), false, {}, {}), t.Sound(Word(ChosenIntro), false, {}, false)}, when.AssetComplete(1),
                    when.TimeElapsed(SwapSeconds));
    const Ref<Component> total = LiveFadingText(t, "TotalBonusWin", TotalBonusWin, true);
    game.TransitionStates["Mathscreen"] = t.FromBonus({t.Movie("BonusToMathscreen"), t.Sound("BonusToMathscreen", false, {}, false), total},
                                                      when.AssetComplete(1), when.TimeElapsed(SwapSeconds));
    game.TransitionStates["BonusComplete"] = t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete", false, {}, false)},
                                                         when.AssetComplete(1), when.TimeElapsed(SwapSeconds));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
