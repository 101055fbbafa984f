// Seven free spins a trigger and a limit of 98: a three-part intro, a three-part end screen with the bonus total, a bonus
// complete screen and a retrigger pop-up of the spins added or the limit. The transitions in place before are kept under
// names of their own, so that a game of the family can put them back.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM028/QIM028.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5, PopUpTime = 3;
constexpr int SpinsLimit = 98, MathscreenLoops = 3;

// A game restores a transition by assigning its copy back to the name it was copied from. The copied retrigger keeps the
// branch rule that it was built with.
constexpr std::pair<std::string_view, std::string_view> CachedTransitions[] = {{"defaultTransitionIntro", "TransitionIntro"},
                                                                               {"defaultMathScreen", "Mathscreen"},
                                                                               {"defaultBonusComplete", "BonusComplete"},
                                                                               {"defaultRetrigger", "Retrigger"}};

// Chosen before the meter counts the spins that the retrigger adds.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter >= SpinsLimit ? 2 : 1;
}

// The stages swap as the loop ends, so the outro plays over the free spins.
Ref<TransitionState> Intro(Transition& t, Conditions& when) {
    const Ref<TransitionState> intro = t.New({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({t.Movie("TransitionLoop"), t.Text("TranIntroFont", "7"), t.Sound("FGAwardedLoop", true)},
                                            when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> outro =
        t.IntoBonus({t.Movie("TransitionOutro"), t.Sound("FGAwardedOutro")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

Ref<TransitionState> Mathscreen(Transition& t, Conditions& when) {
    const Ref<TransitionState> intro =
        t.New({t.Sprite("TransitionUnderlay"), t.Movie("BonusToMathscreenIntro"), t.EnduringSound("BonusToMathscreen")},
              when.AssetComplete(2), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> loop =
        t.New({t.Sprite("TransitionUnderlay"), t.Movie("BonusToMathscreenLoop", true), t.Text("TotalBonusWin", TotalBonusWin)},
              when.MovieIterations(2, MathscreenLoops), std::nullopt);
    const Ref<TransitionState> outro =
        t.FromBonus({t.Sprite("TransitionUnderlay"), t.Movie("BonusToMathscreenOutro")}, when.AssetComplete(2), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

void Load(Game& game) {
    game.Load("TransitionLookup");
    UseCommonTransitionLookup(game);
    StateTable& states = game.TransitionStates;
    for (const auto& [cached, original] : CachedTransitions) states[cached] = TableCopy(states.Find(original));

    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    states["TransitionIntro"] = Intro(t, when);
    states["Mathscreen"] = Mathscreen(t, when);
    states["BonusComplete"] = t.FromBonus({t.Sprite("TransitionUnderlay"), t.Movie("BonusComplete"), t.Sound("BonusComplete")},
                                          when.AssetComplete(2), when.TimeElapsed(SwapTime));
    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<ComponentList> added = game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt01"), t.Text("PopUpLarge", "7")});
    const Ref<ComponentList> limit =
        game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt02"), t.Text("PopUpSmall", Cat(SpinsLimit))});
    const Ref<ComponentList> never = game.Make<ComponentList>();
    states["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), added, limit, never, never, when.TimeElapsed(PopUpTime), when.TimeElapsed(PopUpTime));
}

const Module module{"Transitions", Load};

}  // namespace

void RestoreCachedTransitions(Game& game) {
    StateTable& states = game.TransitionStates;
    for (const auto& [cached, original] : CachedTransitions) states[original] = states.Find(cached);
}

}  // namespace rw
