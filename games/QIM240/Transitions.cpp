// The two ways back from the bonus fade their movie in and out by the layout's OUTRO_TRANS times and end after
// OUTRO_TRANS_DURATION, however long the movie runs; their texts, sounds and swap times stay.
#include "common/Game.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

struct OutroTimes {
    double fadeIn = 0, fade = 0, fadeOut = 0, duration = 0;
};

OutroTimes ReadOutroTimes(Game& game) {
    const auto read = [&game](std::string_view key) { return game.LYT.Number(Cat("PRESENTATION.TRANSITION.", key), 0); };
    return {read("OUTRO_TRANS_FADEIN"), read("OUTRO_TRANS_FADE_DURATION"), read("OUTRO_TRANS_FADEOUT"), read("OUTRO_TRANS_DURATION")};
}

void FadeAndTime(Game& game, std::string_view transition, std::string_view movie, const OutroTimes& times) {
    Transition& t = *game.Transition;
    TransitionState& state = *game.TransitionStates.Slot<TransitionState>(transition);
    const Ref<Component> placed =
        t.Position(t.Movie(std::string(movie)), {0.0, 0.0}, Number(TransitionLayer(game, "TransitionFromBonus")), {});
    state.Components[1] = t.AlphaBlend(placed, times.fadeIn, times.fadeIn + times.fade, times.fadeOut, times.fadeOut + times.fade, false);
    state.StateDoneCondition = t.Condition->TimeElapsed(times.duration);
}

void Load(Game& game) {
    const OutroTimes times = ReadOutroTimes(game);
    FadeAndTime(game, "Mathscreen", "BonusToMathscreen", times);
    FadeAndTime(game, "BonusComplete", "BonusComplete", times);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
