#pragma once

#include "common/Library/Events.h"
#include "common/Library/State.h"

// The game QIM198: the music ducks while the main reels spin and fades back after a losing spin, the return from the bonus
// draws its winning symbols as the main win cycle does, and on the phones and tablets the pop-up dim takes the stage's fade
// picture only in the win cycle.
namespace rw {

// What the game adds to the main spin state: `game.MainStates.spin->Ext<SpinDucking>()`.
struct SpinDucking : Extension<State> {
    // The music's rise back to full volume, served each frame while "SpinUnderscoreFadeIn" is armed: p1 the start time,
    // p2 the duration, p3 the volume it starts from.
    GAME_HOOK(FadeInUnderscoreMusic, void(const EventArgs& event));
};

}  // namespace rw
