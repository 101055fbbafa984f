// Three-part chains into the free spins and out of them with a win above the bet, a one-screen bonus complete, and a
// retrigger pop-up of seven games or, from 98 games on, of the meter. The intro shows the spins of the main stage's first
// act, which the free spins' own acts never replace.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;
constexpr int MeterLimit = 98, MathscreenLoops = 3;
// Keyframes past any part's end: the text stays as it is until the part ends.
constexpr double Never = 999;

// The pop-up is chosen before the meter counts this retrigger's spins in.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter < MeterLimit ? 1 : 2;
}

std::string FirstActSpins(Game& game) {
    const auto main = game.GameResults.find("Main");
    const host::Act* const act = main == game.GameResults.end() ? nullptr : main->second.acts.Find(1);
    return act ? Cat(act->nextStageSpins) : std::string();
}

std::string Meter(Game& game) {
    return Cat(game.BonusUtility->totalFreeSpinsMeter);
}

// A fade's start and length, read once as the transitions are built.
struct Fade {
    double start, done;
};

Fade LayoutFade(Game& game, std::string_view key) {
    const double start = game.LYT.Number(Cat("PRESENTATION.TRANSITION.", key));
    return {start, start + game.LYT.Number(Cat("PRESENTATION.TRANSITION.", key, "_DURATION"))};
}

// The stages swap as the loop ends; the spins fade in over the intro and out over the outro.
Ref<TransitionState> Intro(Game& game, Transition& t, Conditions& when) {
    const Fade in = LayoutFade(game, "INTRO_FONT_FADEIN"), out = LayoutFade(game, "INTRO_FONT_FADEOUT");
    const Ref<TransitionState> intro =
        t.New({t.Movie("TransitionIntro"), t.AlphaText("TranIntroFont", FirstActSpins, in.start, in.done, Never, Never),
               t.Sound("TransitionIntro")},
              when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> loop = t.New({t.Movie("TransitionLoop"), t.Text("TranIntroFont", "7"), t.Sound("FGAwardedLoop", true)},
                                            when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> outro = t.IntoBonus(
        {t.Movie("TransitionOutro"), t.AlphaText("TranIntroFont", FirstActSpins, 0.0, 0.0, out.start, out.done), t.Sound("FGAwardedOutro")},
        when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

Ref<TransitionState> Mathscreen(Transition& t, Conditions& when) {
    const Ref<TransitionState> intro =
        t.New({t.Movie("BonusToMathscreenIntro"), t.EnduringSound("BonusToMathscreen")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> loop = t.New({t.Movie("BonusToMathscreenLoop", true), t.Text("TotalBonusWin", TotalBonusWin)},
                                            when.MovieIterations(1, MathscreenLoops), std::nullopt);
    const Ref<TransitionState> outro = t.FromBonus({t.Movie("BonusToMathscreenOutro")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(loop->Chain(*outro));
    return intro;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] = Intro(game, t, when);
    game.TransitionStates["Mathscreen"] = Mathscreen(t, when);
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Sprite("TransitionUnderlay"), t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(2),
                    when.TimeElapsed(SwapTime));

    t.GetRetriggerBranch = RetriggerBranch;
    t.RetriggerComponents = {
        {"RetriggerMessage1", game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt01"), t.Text("PopUpLarge", "7")})},
        {"RetriggerMessage2", game.Make<ComponentList>(Components{t.Sprite("RetriggerMessagePrompt02"), t.Text("PopUpSmall", Meter)})}};
    const double popUp = LayoutScenes(game).GetSceneFloat("PRESENTATION", "RETRIGGER_POPUP_DURATION");
    const Ref<ComponentList> none = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), t.RetriggerComponents["RetriggerMessage1"], t.RetriggerComponents["RetriggerMessage2"],
                    none, none, when.TimeElapsed(popUp), when.TimeElapsed(popUp));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
