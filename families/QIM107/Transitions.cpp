// Three movies with fixed timing: each swaps the stages at 1.5 s (or when its movie ends first) and ends with its movie.
// The intro shows no spins text; the math screen fades its total by the scene "MATHSCREEN_TEXT", read once here.
#include "common/Library/Settings.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

std::string BonusWinText(Game& game) {
    return game.Transition->GetMathscreenString(std::nullopt);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    host::Scenes& scenes = LayoutScenes(game);
    const auto timed = [&](const Components& components, std::string_view next) {
        const Ref<TransitionState> state = t.New(components, when.AssetComplete(1), when.TimeElapsed(SwapTime));
        state->NextState = std::string(next);
        return state;
    };
    game.TransitionStates["TransitionIntro"] = timed({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, "freeSpinMeterRollup");
    game.TransitionStates["Mathscreen"] = timed(
        {t.Movie("BonusToMathscreen"),
         t.AlphaText("TotalBonusWin", BonusWinText, scenes.GetSceneFloat("MATHSCREEN_TEXT", "FADE_IN_START"),
                     scenes.GetSceneFloat("MATHSCREEN_TEXT", "FADE_IN_END"), scenes.GetSceneFloat("MATHSCREEN_TEXT", "FADE_OUT_START"),
                     scenes.GetSceneFloat("MATHSCREEN_TEXT", "FADE_OUT_END")),
         t.EnduringSound("BonusToMathscreen")},
        "returnFromBonus");
    game.TransitionStates["BonusComplete"] = timed({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, "returnFromBonus");
    UseCommonTransitionLookup(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
