// Transitions whose stages swap at 1.5 s, and a retrigger pop-up that shows whether the free games have reached their cap.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Chosen as the retrigger starts, before the meter counts the spins it adds: at the cap no more are added.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter >= game.Stage->spinCap() ? 2 : 1;
}

void Load(Game& game) {
    // The framework's lookup again, over any layer's before.
    game.TransitionLookup = TableLookup;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] = FixedTransition(t, "TransitionIntro", true);
    game.TransitionStates["Mathscreen"] = FixedTransition(
        t, "BonusToMathscreen", false, {LayoutFadingText(t, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_")}, true);
    game.TransitionStates["BonusComplete"] = FixedTransition(t, "BonusComplete", false, {}, true);

    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<ComponentList> more = game.Make<ComponentList>(Components{t.Movie("Retrigger5"), t.EnduringSound("Retrigger")});
    const Ref<ComponentList> capped = game.Make<ComponentList>(Components{t.Movie("RetriggerMax"), t.EnduringSound("NoRetrigger")});
    const Ref<ComponentList> never = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), more, capped, never, never, when.AssetComplete(1), when.AssetComplete(1));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
