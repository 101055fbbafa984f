// Three plain transitions whose stages swap at 1.5 s; the retrigger stays the common one.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

// The total's fades, in seconds, as the layout has them when the module loads.
Ref<Component> FadingTotal(Transition& t) {
    host::Scenes& scenes = LayoutScenes(t.game);
    const auto at = [&scenes](std::string_view key) { return scenes.GetSceneFloat("MATHSCREEN_TEXT", key); };
    return t.AlphaText("TotalBonusWin", TotalBonusWin, at("FADE_IN_START"), at("FADE_IN_END"), at("FADE_OUT_START"), at("FADE_OUT_END"));
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.New({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["TransitionIntro"]->As<TransitionState>().NextState = std::string("freeSpinMeterRollup");
    for (const auto& [name, movie, next] :
         {std::tuple{"Mathscreen", "BonusToMathscreen", true}, {"BonusComplete", "BonusComplete", false}}) {
        Components components{t.Movie(movie)};
        if (next) components.push_back(FadingTotal(t));
        components.push_back(t.Sound(movie));
        const Ref<TransitionState> state = t.New(components, when.AssetComplete(1), when.TimeElapsed(SwapTime));
        state->NextState = std::string("returnFromBonus");
        game.TransitionStates[name] = state;
    }
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
