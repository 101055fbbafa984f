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

// The retrigger's two pop-ups: `state.Ext<RetriggerPopUps>()` of the state "Retrigger".
struct RetriggerPopUps {
    Ref<TransitionState> FreeSpins, Limit;
};

// A frame that only chooses, before the meter counts the games that the retrigger adds: the pop-up itself is the next
// state, from the next frame on.
Ref<State> ChoosePopUp(State& self) {
    const RetriggerPopUps& popUps = self.Ext<RetriggerPopUps>();
    return self.game.BonusUtility->totalFreeSpinsMeter >= SpinsLimit ? Ref<State>(popUps.Limit) : Ref<State>(popUps.FreeSpins);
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
    const auto popUp = [&](std::string_view name, std::string_view sprite, std::string_view font, std::string text) {
        const Ref<TransitionState> shown = t.New({t.Sprite(std::string(sprite)), t.Text(std::string(font), std::move(text))},
                                                 when.TimeElapsed(PopUpTime), when.TimeElapsed(PopUpTime));
        shown->Name = name;
        shown->NextState = std::string("freeSpinMeterRollup");
        return shown;
    };
    const Ref<State> retrigger = game.Make<State>("Retrigger");
    retrigger->exec = ChoosePopUp;
    RetriggerPopUps& popUps = retrigger->Ext<RetriggerPopUps>();
    popUps.FreeSpins = popUp("FreeSpins", "RetriggerMessagePrompt01", "PopUpLarge", "7");
    popUps.Limit = popUp("Limit", "RetriggerMessagePrompt02", "PopUpSmall", Cat(SpinsLimit));
    game.TransitionStates["Retrigger"] = retrigger;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
