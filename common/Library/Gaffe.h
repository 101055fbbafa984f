#pragma once

#include "core/Functor.h"

namespace rw {

// `game.Gaffe`: feeds the left button to the host's gaffe menu (forced spin outcomes) while the stage shows it.
struct Gaffe : Kind<Gaffe> {
    using Kind::Kind;

    HOOK(Update, void());
    // How long the left button has been held on the gaffe menu; 0 while it is hidden or when the host does not measure it.
    HOOK(GetMouseHeldDuration, double());
    HOOK(ClearMouseHeldDuration, void());

    // A hold this long on the gaffe menu counts as a spin press in the idle states.
    double DurationToSpin = 1.5;
};

// `game.Shortcut`: the same for the host's shortcut menu, which belongs to the main stage in either stage.
// The platform sets `shortcutSelected` of MainUtility to -1 before each Update, and acts on a choice above 0 after it.
struct Shortcut : Kind<Shortcut> {
    using Kind::Kind;

    HOOK(Update, void());
};

// `game.Replay`: the same for the host's replay menu.
struct Replay : Kind<Replay> {
    using Kind::Kind;

    HOOK(Update, void());
};

// The automated gaffe run: sends the host's gaffe queue a spin at a time, clicking every frame at a point that walks across
// the reel window, and gives the input queries back when the queue is done. Nothing without a developer host.
void RunGaffeQueue(Game& game);
// The all-stops run: the host's gaffe of every stop combination, made a frame at a time until the host has made them all.
void RunAllStopGaffes(Game& game);
// The automated gaffe run's point stands in for the pointer: no click of the player's reaches a button of the screen.
bool GaffeRunPointing(Game& game);

}  // namespace rw
