// The intro's summary of eight spins times the combinations won, and the retrigger pop-up by how its spins meet the limit
// of 240: the family QIM058's rule, by which only a retrigger that makes the limit exactly is near it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

// The bonus starts with no symbol queued from the main stage's reels.
void EmptySymbolMatrix(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    SymbolMatrixOf(self.game).Replace();
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Settings& settings = *game.Settings2;
    const Ref<TransitionState> intro = t.IntoBonus(
        {t.Position(t.Movie("SummaryScreen"), {settings.backgroundX.value_or(0), settings.backgroundY.value_or(0)},
                    Number(double(TransitionLayer(game, "TransitionIntoBonus"))), std::nullopt),
         LayoutFadingText(t, "FreeSpin", Word(UnitText), "TRANSITION.INTRO_FONT_"),
         LayoutFadingText(t, "InitialCombination", Word(AwardedCombinationsText), "TRANSITION.INTRO_FONT_"),
         LayoutFadingText(t, "TotalFreeSpins", Word(AwardedText), "TRANSITION.INTRO_FONT_"), t.EnduringSound("TransitionIntro")},
        when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(TakeAwarded);
    intro->SwapStages.Wrap(EmptySymbolMatrix);
    game.TransitionStates["TransitionIntro"] = intro;

    t.RetriggerComponents = {
        {"AddSpins", TransitionPopUp(game, "Retrigger", {{"Popup1Numbers", Word(UnitText)}})},
        {"AddMultipliedSpin", TransitionPopUp(game, "Retrigger1",
                                              {{"Retrigger1_Free_Spins", Word(UnitText)},
                                               {"Retrigger1_Initial_Combo", Word(RetriggeredCombinationsText)},
                                               {"Retrigger1_Total_Spins", Word(RetriggeredText)}})},
        {"AddSpinsNearMax", TransitionPopUp(game, "RetriggerNearMax", {{"Popup3And4LimitNumbers", Word(RetriggeredText)}})},
        {"LimitReached", TransitionPopUp(game, "RetriggerMax", {})}};
    t.GetRetriggerBranch = RetriggerBranchOnMeter;
    game.TransitionStates["Retrigger"] = RetriggerOverComponents(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
