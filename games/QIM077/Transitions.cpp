// The common lookup with transitions of fixed timing: the stages swap at 1.5 s, every sound stops with its transition, the
// intro counts no spins and adds its loop and outro sounds at 2 and 3.5 s, and the total win fades in and out at fixed times.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double LoopSoundAt = 2, OutroSoundAt = 3.5;
constexpr TextFade TotalWinFade{.inStart = 0.8, .inDone = 1.5, .outStart = 3.9, .outDone = 4.3};

void Load(Game& game) {
    game.Load("TransitionLookup");
    UseCommonTransitionLookup(game);
    SetFixedFreeGameTransitions(game, TotalWinFade, false);
    Transition& t = *game.Transition;
    game.TransitionStates["TransitionIntro"] = FixedTransition(
        t, "TransitionIntro", true, {t.Sound("TransitionLoop", false, LoopSoundAt), t.Sound("TransitionOutro", false, OutroSoundAt)});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
