// The intro shows an award of n free spins as eight times n / 8, with the total, and the retrigger pop-up one of four
// pictures by how its spins meet the cap of 240.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

EightSpins& SpinsOf(Game& game) {
    return game.Ext<EightSpins>();
}

std::string AwardedUnits(Game& game) {
    return "X" + AwardedCombinationsText(game);
}
std::string RetriggerUnits(Game& game) {
    return "X" + RetriggeredCombinationsText(game);
}

// One unit or less, none included, takes the first presentation, and 9 spins or more the second,
// so an award of 8 is never shown as "X1".
int IntroBranch(Game& game) {
    return SpinsOf(game).awarded <= SpinsPerUnit ? 1 : 2;
}

// The background position and the layer are read once, as the list is built, and an unset
// coordinate counts as 0. The texts are taken by value so that each Word can be moved into its
// component.
Ref<ComponentList> IntroSet(Game& game, std::string_view movie, std::vector<std::pair<std::string_view, Word>> texts) {
    Transition& t = *game.Transition;
    const Settings& settings = *game.Settings2;
    Components components{t.Position(t.Movie(std::string(movie)), {settings.backgroundX.value_or(0), settings.backgroundY.value_or(0)},
                                     Number(double(TransitionLayer(game, "TransitionIntoBonus"))), std::nullopt)};
    for (auto& [font, text] : texts) components.push_back(LayoutFadingText(t, font, std::move(text), "TRANSITION.INTRO_FONT_"));
    components.push_back(t.EnduringSound("TransitionIntro"));
    return game.Make<ComponentList>(std::move(components));
}

// The order matters: each set of component lists is filled before the state that uses it is built.
// The counts are still unknown here, so the texts are passed as functions; with 24 spins awarded,
// AwardedUnits later writes "X3".
void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    EightSpins& spins = SpinsOf(game);
    spins.TransIntroPresentationArray = {
        IntroSet(game, "TransitionIntro", {{"FreeGamesAwarded", Word(UnitText)}}),
        IntroSet(game, "SummaryScreen",
                 {{"FreeSpin", Word(UnitText)}, {"InitialCombination", Word(AwardedUnits)}, {"TotalFreeSpins", Word(AwardedText)}})};
    // Lists count from 1, so the keys returned by IntroBranch match the array's indices. The two
    // conditions differ here: one waits for the asset to complete, the other for SwapTime to pass.
    const Ref<BranchState> intro =
        t.Branch(IntroBranch, {{1, spins.TransIntroPresentationArray[1]}, {2, spins.TransIntroPresentationArray[2]}}, when.AssetComplete(1),
                 when.TimeElapsed(SwapTime));
    intro->NextState = std::string("freeSpinMeterRollup");
    intro->OnStateStart.Wrap(TakeAwarded);
    game.TransitionStates["TransitionIntro"] = intro;

    t.RetriggerComponents = {
        {"AddSpins", TransitionPopUp(game, "Retrigger", {{"Popup1Numbers", Word(UnitText)}})},
        {"AddMultipliedSpin", TransitionPopUp(game, "Retrigger1",
                                              {{"Retrigger1_Free_Spins", Word(UnitText)},
                                               {"Retrigger1_Initial_Combo", Word(RetriggerUnits)},
                                               {"Retrigger1_Total_Spins", Word(RetriggeredText)}})},
        {"AddSpinsNearMax", TransitionPopUp(game, "RetriggerNearMax", {{"Popup3And4LimitNumbers", Word(RetriggeredText)}})},
        {"LimitReached", TransitionPopUp(game, "RetriggerMax", {})}};
    // Set before the next line, because RetriggerOverComponents takes the function out of this
    // slot as it builds the state.
    t.GetRetriggerBranch = RetriggerBranchOnMeter;
    game.TransitionStates["Retrigger"] = RetriggerOverComponents(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
