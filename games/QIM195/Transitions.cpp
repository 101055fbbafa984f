// The intro summarises the award as packs of eight: "8", "X", the packs and the total. The retrigger pop-up shows one of
// four pictures by how its spins meet the cap of 240, each with its own sound; the intro, the math screen and the bonus
// completion silence the stage as they begin.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void StopAllSounds(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Stage->StopAllSounds();
}

Ref<TransitionState> Intro(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Settings& settings = *game.Settings2;
    const Number layer(double(TransitionLayer(game, "TransitionIntoBonus")));
    const auto text = [&](std::string_view font, Word content, Word orientation) {
        return t.Position(LayoutFadingText(t, font, std::move(content), "TRANSITION.INTRO_FONT_", std::move(orientation)), {0.0, 0.0},
                          layer, std::nullopt);
    };
    const Ref<TransitionState> intro = t.IntoBonus(
        {t.Position(t.Movie("SummaryScreen"), {settings.backgroundX.value_or(0), settings.backgroundY.value_or(0)}, layer, std::nullopt),
         text("FreeSpin", Word(UnitText), "center"), text("InitialCombinationX", "X", "right"),
         text("InitialCombination", Word(AwardedCombinationsText), "left"), text("TotalFreeSpins", Word(AwardedText), "center"),
         t.EnduringSound("TransitionIntro")},
        when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(TakeAwarded);
    intro->OnStateStart.Wrap(StopAllSounds);
    return intro;
}

// Only a retrigger that makes the cap exactly shows its spins near it; one that passes it shows its packs, and fewer spins than
// a pack, or none, the cap reached.
Ref<BranchState> Retrigger(Game& game) {
    Transition& t = *game.Transition;
    t.RetriggerComponents = {
        {"AddSpins", TransitionPopUp(game, "Retrigger", {{"Popup1Numbers", Word(UnitText)}}, "RetriggerAddSpins")},
        {"AddMultipliedSpin", TransitionPopUp(game, "Retrigger1",
                                              {{"Retrigger1_Free_Spins", Word(UnitText)},
                                               {"Retrigger1_Initial_Combo", Word(RetriggeredCombinationsText)},
                                               {"Retrigger1_Total_Spins", Word(RetriggeredText)}},
                                              "RetriggerAddWaysSpins")},
        {"AddSpinsNearMax",
         TransitionPopUp(game, "RetriggerNearMax", {{"Popup3And4LimitNumbers", Word(RetriggeredText)}}, "RetriggerSpinsWithCap")},
        {"LimitReached", TransitionPopUp(game, "RetriggerMax", {}, "RetriggerNoAddSpins")}};
    t.GetRetriggerBranch = RetriggerBranchOnMeter;
    return RetriggerOverComponents(game);
}

void Load(Game& game) {
    game.TransitionStates["TransitionIntro"] = Intro(game);
    for (const std::string_view name : {"Mathscreen", "BonusComplete"})
        game.TransitionStates.Slot<State>(name)->OnStateStart.Wrap(StopAllSounds);
    game.TransitionStates["Retrigger"] = Retrigger(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
