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

EightSpins& SpinsOf(Game& game) {
    return game.Ext<EightSpins>();
}

// The shortest form of a count: 16 spins are 2 packs, 12 are 1.5.
std::string Packs(int spins) {
    return fmt::format("{}", spins / double(SpinsPerUnit));
}

std::string Pack(Game&) {
    return std::to_string(SpinsPerUnit);
}
std::string IntroPacks(Game& game) {
    return Packs(SpinsOf(game).awarded);
}
std::string IntroSpins(Game& game) {
    return std::to_string(SpinsOf(game).awarded);
}
std::string RetriggerPacks(Game& game) {
    return Packs(SpinsOf(game).retriggered);
}
std::string RetriggerSpins(Game& game) {
    return std::to_string(SpinsOf(game).retriggered);
}
// What still fits under the cap: the retrigger's own spins when they reach it exactly.
std::string SpinsUpToCap(Game& game) {
    return std::to_string(SpinsAddedUnderCap(SpinsOf(game).retriggered, game.BonusUtility->totalFreeSpinsMeter));
}

// A retrigger that reaches or passes the cap shows what still fits, and one that finds the meter at the cap shows the cap
// reached: the pictures of packs count only while the total stays under it.
int GetRetriggerBranch(Game& game) {
    return RetriggerBranchFor(SpinsOf(game).retriggered, game.BonusUtility->totalFreeSpinsMeter);
}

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
         text("FreeSpin", Word(Pack), "center"), text("InitialCombinationX", "X", "right"),
         text("InitialCombination", Word(IntroPacks), "left"), text("TotalFreeSpins", Word(IntroSpins), "center"),
         t.EnduringSound("TransitionIntro")},
        when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(TakeAwarded);
    intro->OnStateStart.Wrap(StopAllSounds);
    return intro;
}

// A pop-up's sprite at the transition offset and its texts at the origin, on the retrigger layer, and its sound.
Ref<ComponentList> PopUp(Game& game, std::string_view sprite, std::vector<std::pair<std::string_view, Word>> texts,
                         std::string_view sound) {
    Transition& t = *game.Transition;
    const PanelPoint& offset = game.Settings2->transitionOffset;
    const Number layer(double(TransitionLayer(game, "Retrigger")));
    Components components{t.Position(t.Sprite(std::string(sprite)), {offset.x, offset.y}, layer, std::nullopt)};
    for (auto& [font, text] : texts)
        components.push_back(t.Position(t.Text(std::string(font), std::move(text)), {0.0, 0.0}, layer, std::nullopt));
    components.push_back(t.EnduringSound(std::string(sound)));
    return game.Make<ComponentList>(std::move(components));
}

Ref<BranchState> Retrigger(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    t.RetriggerComponents = {
        {"AddSpins", PopUp(game, "Retrigger", {{"Popup1Numbers", Word(Pack)}}, "RetriggerAddSpins")},
        {"AddMultipliedSpin", PopUp(game, "Retrigger1",
                                    {{"Retrigger1_Free_Spins", Word(Pack)},
                                     {"Retrigger1_Initial_Combo", Word(RetriggerPacks)},
                                     {"Retrigger1_Total_Spins", Word(RetriggerSpins)}},
                                    "RetriggerAddWaysSpins")},
        {"AddSpinsNearMax", PopUp(game, "RetriggerNearMax", {{"Popup3And4LimitNumbers", Word(SpinsUpToCap)}}, "RetriggerSpinsWithCap")},
        {"LimitReached", PopUp(game, "RetriggerMax", {}, "RetriggerNoAddSpins")}};
    t.GetRetriggerBranch = GetRetriggerBranch;
    const double popUp = LayoutScenes(game).GetSceneFloat("PRESENTATION", "RETRIGGER_POPUP_DURATION");
    auto& lists = t.RetriggerComponents;
    const Ref<BranchState> retrigger =
        t.Retrigger(t.GetRetriggerBranch.Get(), lists["AddSpins"], lists["AddMultipliedSpin"], lists["AddSpinsNearMax"],
                    lists["LimitReached"], when.TimeElapsed(popUp), when.TimeElapsed(popUp));
    retrigger->OnStateStart.Wrap(TakeRetriggered);
    return retrigger;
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
