#pragma once

#include <string_view>

#include "core/Money.h"

// What the transitions that the host drives share (see `AddLegacyTransition`): their start function runs once and their
// body every frame until it ends the transition itself.
namespace rw {

class Game;

// `game.Transition->Ext<LegacyTransitions>()`: when the running transition, or its current phase, began (the clock's
// seconds); whether it has made its swap; and the bonus win that a math screen captured at its start.
struct LegacyTransitions {
    double TransitionTimer = 0;
    bool SwapBuffer = false;
    Money TotalBonusWin;
};
LegacyTransitions& LegacyTransitionsOf(Game& game);

// A transition's start: its clock, its sound played and its movie rewound, both on `Slot`.
void BeginLegacyTransition(Game& game, std::string_view movie);
// Draws its movie on `Slot` at the settings' transition offset; gives whether it plays, which `TransitionPlaying` keeps.
bool DrawLegacyTransitionMovie(Game& game, std::string_view movie, int layer);
// Ends the running transition: `StartTransition("")` of `Slot`.
void EndTransition(Game& game);

}  // namespace rw
