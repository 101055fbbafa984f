// Seven free games a trigger and a limit of 98: a three-part intro that shows the seven, a three-part end screen with the
// bonus total, a bonus-complete screen and a retrigger pop-up of the games added or the limit, all on the intro's layer.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5, PopUpTime = 3;
constexpr int SpinsLimit = 98;

// Chosen as the pop-up starts, before the meter counts the games that the retrigger adds.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter >= SpinsLimit ? 2 : 1;
}

std::string MathscreenTotal(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

// The seven fades in from 1.2 s to 2 s and holds until 10 s; the outro shows it and fades it out from 0.3 s to 0.5 s.
Ref<TransitionState> Intro(Transition& t, Conditions& when) {
    const Ref<TransitionState> intro =
        t.New({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"), t.AlphaText("TranIntroFont", "7", 1.2, 2.0, 10.0, 10.0)},
              when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({t.Movie("TransitionLoop"), t.Sound("FGAwardedLoop", true), t.Text("TranIntroFont", "7")},
                                            when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> outro =
        t.IntoBonus({t.Movie("TransitionOutro"), t.EnduringSound("FGAwardedOutro"), t.AlphaText("TranIntroFont", "7", 0.0, 0.0, 0.3, 0.5)},
                    when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

Ref<TransitionState> Mathscreen(Transition& t, Conditions& when, int layer) {
    const Ref<TransitionState> intro =
        t.New({t.Movie("BonusToMathscreenIntro"), t.EnduringSound("BonusToMathscreen")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> loop =
        t.New({t.Movie("BonusToMathscreenLoop", true), t.Text("TotalBonusWin", MathscreenTotal)}, when.MovieIterations(1, 2), std::nullopt);
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("BonusToMathscreenOutro")}, when.AssetComplete(1), std::nullopt);
    outro->Layer = layer;
    intro->Chain(loop->Chain(*outro));
    return intro;
}

void Load(Game& game) {
    game.Load("TransitionLookup");
    UseCommonTransitionLookup(game);
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const int layer = TransitionLayer(game, "TransitionIntoBonus");
    game.TransitionStates["TransitionIntro"] = Intro(t, when);
    game.TransitionStates["Mathscreen"] = Mathscreen(t, when, layer);
    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    complete->Layer = layer;
    game.TransitionStates["BonusComplete"] = complete;
    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<ComponentList> freeSpins =
        game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt01"), t.Text("PopUpLarge", "7")});
    const Ref<ComponentList> limit =
        game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt02"), t.Text("PopUpSmall", Cat(SpinsLimit))});
    const Ref<ComponentList> never = game.Make<ComponentList>();
    const Ref<BranchState> retrigger =
        t.Retrigger(t.GetRetriggerBranch.Get(), freeSpins, limit, never, never, when.TimeElapsed(PopUpTime), when.TimeElapsed(PopUpTime));
    // The pop-ups share the intro's layer rather than the retrigger's own.
    retrigger->Layer = retrigger->InnerState->Layer = layer;
    game.TransitionStates["Retrigger"] = retrigger;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
