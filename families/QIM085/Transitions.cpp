// The intro into the free spins is the chosen symbol's; the ways out swap at a fixed time, and their sounds stop with them.
// The mathscreen's total fades by the layout's values as they stand when it is drawn.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

constexpr double SwapSeconds = 1.5;

std::string ChosenIntro(Game& game) {
    return Cat("TransitionIntro", MainChoice(game));
}

double Outro(Game& game, std::string_view key) {
    return game.LYT.Find(Cat("PRESENTATION.TRANSITION.OUTRO_FONT_", key)).Number({}, 0);
}
double FadeInStart(Game& game) {
    return Outro(game, "FADEIN");
}
double FadeInDone(Game& game) {
    return Outro(game, "FADEIN") + Outro(game, "FADEIN_DURATION");
}
double FadeOutStart(Game& game) {
    return Outro(game, "FADEOUT");
}
double FadeOutDone(Game& game) {
    return Outro(game, "FADEOUT") + Outro(game, "FADEOUT_DURATION");
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie(Word(ChosenIntro), false, {}, {}), t.Sound(Word(ChosenIntro), false, {}, false)}, when.AssetComplete(1),
                    when.TimeElapsed(SwapSeconds));
    const Ref<Component> total = t.AlphaText("TotalBonusWin", TotalBonusWin, Number(FadeInStart), Number(FadeInDone), Number(FadeOutStart),
                                             Number(FadeOutDone), "center", {}, false);
    game.TransitionStates["Mathscreen"] = t.FromBonus({t.Movie("BonusToMathscreen"), t.Sound("BonusToMathscreen", false, {}, false), total},
                                                      when.AssetComplete(1), when.TimeElapsed(SwapSeconds));
    game.TransitionStates["BonusComplete"] = t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete", false, {}, false)},
                                                         when.AssetComplete(1), when.TimeElapsed(SwapSeconds));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
