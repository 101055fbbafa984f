// The four transitions: an intro of two faded pictures whose times the settings give, with the bonus music starting at the
// swap; a faded math screen with the total; a plain bonus-complete screen; and a retrigger pop-up that tells whether the
// spin cap let the retrigger add spins.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double Fade = 0.5;

// The variable times, taken as the intro and the math screen start: a change takes effect at their next start.
struct TransitionTimes {
    double introEnd = 0, overlayEnd = 0, mathscreen = 0;
};

double IntroEnd(Game& game) {
    return game.Ext<TransitionTimes>().introEnd;
}
double OverlayEnd(Game& game) {
    return game.Ext<TransitionTimes>().overlayEnd;
}
double MathscreenLength(Game& game) {
    return game.Ext<TransitionTimes>().mathscreen;
}

void TakeIntroTimes(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    Game& game = self.game;
    TransitionTimes& times = game.Ext<TransitionTimes>();
    times.introEnd = game.Settings2->Keys.Number("introEnd");
    times.overlayEnd = game.Settings2->Keys.Number("overlayLen");
}

void TakeMathscreenTime(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Ext<TransitionTimes>().mathscreen = self.game.LYT.Number("PRESENTATION.MATHSCREEN_DURATION");
}

// A sprite at full opacity between two fades of half a second, the second ending at End.
template <double (*End)(Game&)>
Ref<Component> FadedSprite(Transition& t, std::string_view sprite, std::optional<int> layer, double fadeInStart) {
    Ref<Component> placed = t.Sprite(Word(std::string(sprite)), {});
    if (layer) placed = t.Position(placed, {}, Number(double(*layer)), std::nullopt);
    return t.AlphaBlend(placed, fadeInStart, fadeInStart + Fade, Number([](Game& game) { return End(game) - Fade; }), Number(End), false);
}

// The bonus music begins at the swap, under the rest of the intro; the bonus stage's start then finds it playing.
void StartBonusMusic(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (bonus.UnderscoreVoice) return;
    GameStage& stage = *game.Stage;
    bonus.UnderscoreVoice = stage.PlaySound("Underscore", "loop");
    const std::optional<double> loopStart = game.LYT.FindNumber("SOUND.UNDERSCORE_LOOP_START");
    if (loopStart && *loopStart > 0 && game.LYT.Has("SOUND.UNDERSCORE_LOOP_END"))
        stage.SetSoundLoopPoints(bonus.UnderscoreVoice, game.LYT.Number("SOUND.BONUS_UNDERSCORE_LOOP_START"),
                                 game.LYT.Number("SOUND.BONUS_UNDERSCORE_LOOP_END"));
}

// Chosen as the retrigger starts, while the meter still shows the total before it: standing at the cap, nothing was added.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter == game.BonusStage->spinCap() ? 1 : 2;
}

Ref<ComponentList> RetriggerPopUp(Game& game, std::string_view sprite, double length) {
    Transition& t = *game.Transition;
    return game.Make<ComponentList>(
        Components{t.AlphaBlend(t.Sprite(Word(std::string(sprite)), {}), 0.0, length / 3, 2 * length / 3, length, false)});
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double swapIn = game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME");
    const double swapOut = game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME");
    const int intoBonus = TransitionLayer(game, "TransitionIntoBonus");

    const Ref<TransitionState> intro =
        t.IntoBonus({FadedSprite<IntroEnd>(t, "TransitionIntro", intoBonus + 1, 0.5),
                     FadedSprite<OverlayEnd>(t, "DarkPopup", intoBonus + 2, 0), t.EnduringSound("TransitionIntro")},
                    when.TimeElapsed(Number(IntroEnd)), when.TimeElapsed(swapIn));
    intro->OnStateStart.Wrap(TakeIntroTimes);
    intro->SwapStages.Wrap(StartBonusMusic);
    game.TransitionStates["TransitionIntro"] = intro;

    const PanelPoint total = game.Settings2->totalWin.value_or(PanelPoint{});
    const Ref<Component> totalText = t.Position(LayoutFadingText(t, "TotalBonusWin", Word(TotalBonusWin), "TRANSITION.OUTRO_FONT_"),
                                                {total.x, total.y}, std::nullopt, std::nullopt);
    const Ref<TransitionState> mathscreen = t.FromBonus(
        {FadedSprite<MathscreenLength>(t, "BonusToMathscreen", std::nullopt, 0), totalText, t.EnduringSound("BonusToMathscreen")},
        when.TimeElapsed(Number(MathscreenLength)), when.TimeElapsed(swapOut));
    mathscreen->OnStateStart.Wrap(TakeMathscreenTime);
    game.TransitionStates["Mathscreen"] = mathscreen;
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Sprite("BonusComplete", {}), t.EnduringSound("BonusComplete")},
                    when.TimeElapsed(game.LYT.Number("PRESENTATION.BONUS_COMPLETE_DURATION")), when.TimeElapsed(swapOut));

    const double length = game.LYT.Number("PRESENTATION.RETRIGGER_DURATION");
    t.GetRetriggerBranch = RetriggerBranch;
    const Ref<ComponentList> never = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger(t.GetRetriggerBranch.Get(), RetriggerPopUp(game, "NoAdditional", length), RetriggerPopUp(game, "XAdditional", length),
                    never, never, when.TimeElapsed(length), when.TimeElapsed(length));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
