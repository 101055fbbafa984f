// The intro starts the bonus music itself: its "Underscore" loops from 3.5 s into the intro and plays on after it, for the
// bonus to take over. The stages swap at 1.5 s, before the music can start.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5, MusicDelay = 3.5;

void Load(Game& game) {
    game.Load("TransitionLookup");
    UseCommonTransitionLookup(game);
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.Sound("TransitionIntro"), t.EnduringSound("Underscore", true, MusicDelay)},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
