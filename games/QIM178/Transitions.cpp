// The four transitions: the intro and the math screen with texts that fade by the layout, the plain bonus end, and the
// retrigger pop-up of the cap of 130 free games with the retrigger sound. The movies stand where the settings put the
// transitions' background.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM075/QIM075.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

// The free games that the intro shows, taken from the main act as the intro starts.
struct IntroSpins {
    std::string awarded;
};

void TakeAwarded(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    game.Ext<IntroSpins>().awarded = std::to_string(game.Utility().ActInPlay().nextStageSpins);
}

std::string AwardedText(Game& game) {
    return game.Ext<IntroSpins>().awarded;
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    LegacyTransitionsOf(game) = {};
    game.TransitionPlaying = false;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Settings& settings = *game.Settings_Definition;
    const PointValues corner{settings.backgroundX.value_or(0), settings.backgroundY.value_or(0)};
    const auto movie = [&t, corner](std::string_view name) { return t.Position(t.Movie(std::string(name)), corner); };
    const Ref<TransitionState> intro =
        t.IntoBonus({movie("TransitionIntro"), LayoutFadingText(t, "FreeGamesAwarded", AwardedText, "TRANSITION.INTRO_FONT_"),
                     t.EnduringSound("TransitionIntro")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(TakeAwarded);
    game.TransitionStates["TransitionIntro"] = intro;
    game.TransitionStates["Mathscreen"] =
        t.FromBonus({movie("BonusToMathscreen"), LayoutFadingText(t, "TotalBonusWin", TotalBonusWin, "TRANSITION.OUTRO_FONT_"),
                     t.EnduringSound("BonusToMathscreen")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    CappedRetrigger(game, "FGRetriggerIntro");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
