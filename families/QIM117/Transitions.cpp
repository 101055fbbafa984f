// Transitions that swap the stages at a fixed 1.5 s and lead back from the free games into the main stage's reveal, so that
// the free-game cells explode after the bonus. The lookup is the framework's table, whatever lookup an earlier layer bound.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    game.Load("TransitionLookup");
    game.TransitionLookup = TableLookup;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    host::Scenes& scenes = LayoutScenes(game);
    auto fade = [&](std::string_view key) { return scenes.GetSceneFloat("MATHSCREEN_TEXT", key); };
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> mathscreen = t.FromBonus({t.Movie("BonusToMathscreen"),
                                                         t.AlphaText("TotalBonusWin", TotalBonusWin, fade("FADE_IN_START"),
                                                                     fade("FADE_IN_END"), fade("FADE_OUT_START"), fade("FADE_OUT_END")),
                                                         t.EnduringSound("BonusToMathscreen")},
                                                        when.AssetComplete(1), when.TimeElapsed(SwapTime));
    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    for (const Ref<TransitionState>& outro : {mathscreen, complete}) outro->NextState = std::string("revealFromBonus");
    game.TransitionStates["Mathscreen"] = mathscreen;
    game.TransitionStates["BonusComplete"] = complete;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
