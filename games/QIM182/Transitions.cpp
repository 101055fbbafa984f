// The intro's summary of eight spins times the combinations won, and the retrigger pop-up by how its spins meet the limit
// of 240: the family QIM058's rule, by which a retrigger that passes the limit counts as reaching it, and one that finds
// the meter at the limit adds none.
#include <fmt/format.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "games/QIM182/QIM182.h"

namespace rw {

std::string CombinationsText(int spins) {
    return fmt::format("{}", spins / double(SpinsPerUnit));
}

namespace {

constexpr double SwapTime = 1.5;

EightSpins& SpinsOf(Game& game) {
    return game.Ext<EightSpins>();
}

std::string Eight(Game&) {
    return std::to_string(SpinsPerUnit);
}
std::string AwardedCombinations(Game& game) {
    return CombinationsText(SpinsOf(game).awarded);
}
std::string Awarded(Game& game) {
    return std::to_string(SpinsOf(game).awarded);
}
std::string RetriggerCombinations(Game& game) {
    return CombinationsText(SpinsOf(game).retriggered);
}
std::string Retriggered(Game& game) {
    return std::to_string(SpinsOf(game).retriggered);
}
// What still fits under the limit: all the spins where they reach it exactly.
std::string SpinsUpToLimit(Game& game) {
    return std::to_string(SpinsAddedUnderCap(SpinsOf(game).retriggered, game.BonusUtility->totalFreeSpinsMeter));
}

// The meter is the total before the retrigger is added.
int GetRetriggerBranch(Game& game) {
    return RetriggerBranchFor(SpinsOf(game).retriggered, game.BonusUtility->totalFreeSpinsMeter);
}

void TakeAwarded(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    SpinsOf(self.game).awarded = self.game.Utility().GetCurrentAct().nextStageSpins;
}

// The bonus starts with no symbol queued from the main stage's reels.
void EmptySymbolMatrix(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    SymbolMatrixOf(self.game).Replace();
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Settings& settings = *game.Settings2;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Position(t.Movie("SummaryScreen"), {settings.backgroundX.value_or(0), settings.backgroundY.value_or(0)},
                                Number(double(TransitionLayer(game, "TransitionIntoBonus"))), std::nullopt),
                     LayoutFadingText(t, "FreeSpin", Word(Eight), "TRANSITION.INTRO_FONT_"),
                     LayoutFadingText(t, "InitialCombination", Word(AwardedCombinations), "TRANSITION.INTRO_FONT_"),
                     LayoutFadingText(t, "TotalFreeSpins", Word(Awarded), "TRANSITION.INTRO_FONT_"), t.EnduringSound("TransitionIntro")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(TakeAwarded);
    intro->SwapStages.Wrap(EmptySymbolMatrix);
    game.TransitionStates["TransitionIntro"] = intro;

    t.RetriggerComponents = {
        {"AddSpins", TransitionPopUp(game, "Retrigger", {{"Popup1Numbers", Word(Eight)}})},
        {"AddMultipliedSpin", TransitionPopUp(game, "Retrigger1",
                                              {{"Retrigger1_Free_Spins", Word(Eight)},
                                               {"Retrigger1_Initial_Combo", Word(RetriggerCombinations)},
                                               {"Retrigger1_Total_Spins", Word(Retriggered)}})},
        {"AddSpinsNearMax", TransitionPopUp(game, "RetriggerNearMax", {{"Popup3And4LimitNumbers", Word(SpinsUpToLimit)}})},
        {"LimitReached", TransitionPopUp(game, "RetriggerMax", {})}};
    t.GetRetriggerBranch = GetRetriggerBranch;
    game.TransitionStates["Retrigger"] = RetriggerOverComponents(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
