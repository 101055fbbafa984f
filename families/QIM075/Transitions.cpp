// The family's transitions: the intro with the spins awarded, the math screen, the plain bonus end, and the retrigger
// pop-up, whose cap of 130 free spins is the family's own.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM075/QIM075.h"

namespace rw {
namespace {

constexpr int FreeSpinsCap = 130;
constexpr double RetriggerTime = 3.0;

double MaxTime(Game& game) {
    return ActiveSettings(game).Ext<WaysSettings>().transitions.MaxTime;
}

double MaxTimeLessFade(Game& game) {
    return MaxTime(game) - 0.4;
}

std::string SpinsAwarded(Game& game) {
    return std::to_string(game.BonusStage->totalSpins());
}

// The free spins shown before the retrigger, and those that it adds.
int Shown(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter;
}
int Added(Game& game) {
    const host::Act* const act = game.FindCurrentAct("Bonus");
    return act ? act->nextStageSpins : 0;
}

// A meter that stands past the cap has nothing left to add, like one at the cap: the count up to it would be negative.
int RetriggerBranch(Game& game) {
    const int shown = Shown(game);
    if (shown + Added(game) < FreeSpinsCap) return 1;
    return shown >= FreeSpinsCap ? 4 : 2;
}

std::string AddedText(Game& game) {
    return std::to_string(Added(game));
}

std::string UpToCap(Game& game) {
    return std::to_string(FreeSpinsCap - Shown(game));
}

void Register(Game& game, std::string_view name, const Ref<TransitionState>& state) {
    state->Name = name;
    game.TransitionStates[name] = state;
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    Register(game, "TransitionIntro",
             t.IntoBonus({t.Movie("TransitionIntro"), t.AlphaText("FreeGamesAwarded", SpinsAwarded, 1.2, 1.2, MaxTime, MaxTime),
                          t.EnduringSound("TransitionIntro")},
                         when.AssetComplete(1), when.TimeElapsed(1.0)));
    Register(game, "Mathscreen",
             t.FromBonus({t.Movie("BonusToMathscreen"), t.AlphaText("TotalBonusWin", TotalBonusWin, 0.5, 1.0, MaxTimeLessFade, MaxTime),
                          t.EnduringSound("BonusToMathscreen")},
                         when.AssetComplete(1), when.TimeElapsed(1.5)));
    Register(game, "BonusComplete",
             t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(1.5)));

    CappedRetrigger(game, std::nullopt);
}

const Module module{"Transitions", Load};

}  // namespace

void CappedRetrigger(Game& game, std::optional<std::string_view> sound) {
    Transition& t = *game.Transition;
    const std::string cap = std::to_string(FreeSpinsCap);
    const auto list = [&game, &t, sound](Components components) {
        if (sound) components.push_back(t.EnduringSound(std::string(*sound)));
        return game.Make<ComponentList>(std::move(components));
    };
    const Ref<ComponentList> added = list({t.Sprite("RetriggerPopup"), t.Text("RetriggerSpins", AddedText)});
    const Ref<ComponentList> upToCap =
        list({t.Sprite("RetriggerPopupWithCap"), t.Text("RetriggerMaxCapped", cap), t.Text("RetriggerSpinsCapped", UpToCap)});
    const Ref<ComponentList> capped = list({t.Sprite("RetriggerPopupCapped"), t.Text("RetriggerMaxNoAward", cap)});
    t.GetRetriggerBranch = RetriggerBranch;
    Conditions& when = *t.Condition;
    game.TransitionStates["Retrigger"] = t.Retrigger(t.GetRetriggerBranch.Get(), added, upToCap, game.Make<ComponentList>(), capped,
                                                     when.TimeElapsed(RetriggerTime), when.TimeElapsed(RetriggerTime));
}

}  // namespace rw
