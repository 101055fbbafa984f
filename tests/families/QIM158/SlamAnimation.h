#pragma once

#include <functional>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/RollupPlayer.h"
#include "families/QIM158/QIM158.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {

// Plays the small win on the phone into its counting animation and presses the spin button there: the press marks the state
// slammed, and its next frame ends it. True when the count-up was running at the press. `inAnimate` runs on the
// animation's first frame, before the press.
inline bool SlamAnimation(Play& play, const std::function<void()>& inAnimate = {}) {
    play.session.Step();
    Game& game = play.game();
    ColorBetOf(game).ShowStartingPopup = false;
    play.Start("small-win");
    if (!play.Until("Main:animate")) return false;
    play.session.Step();
    if (inAnimate) inAnimate();
    const bool counting = game.RollupPlayer->index > 0;
    const Circle& spin = PlacesOf(game).spinButton;
    play.session.host.MoveMouse({spin.x, spin.y});
    play.session.host.PressButton(MOUSE_LEFT);
    play.session.Step();
    play.session.host.ReleaseButton(MOUSE_LEFT);
    play.session.Step();
    play.session.Step();
    return counting;
}

}  // namespace rw::test
