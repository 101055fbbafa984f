#pragma once

#include <string>
#include <string_view>

#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "host/Screen.h"

namespace rw {

// What the older phone's win cycles keep beside the current ones: `winCycle.Ext<OlderMobileWinCycle>()`.
struct OlderMobileWinCycle : Extension<WinCycle> {
    // The host's last answer on a rating, asked as a win cycle ended; the prompt comes on a later frame without a roll-up.
    bool RateMyApp = false;
    // The act whose win cycle this is ends the spin, as the cycle started.
    bool endsSpin = false;
};

// What the older phone's level-up state has beside the current one: `levelUp.Ext<OlderLevelUp>()`.
struct OlderLevelUp : Extension<State> {
    // The share button of a pop-up on the social platform that has one: true when the player shared or skipped.
    HOOK(LevelUpShare, bool(const host::Tint& color, std::string_view event, std::string_view parameters));
    // The host's free spins are at their maximum, where it can say so.
    HOOK(AreWeAtMax, bool());
};

// The win box of the older phone's win cycles, given to a win cycle: its win indicator follows where it still was the box.
void GiveOlderMobileWinBox(WinCycle& cycle, const BodyOf<&WinCycle::DrawWinBox>& box);
// Once the roll-up is over: a level-up reached takes the state, whatever was chosen but a spin already begun, else the rating
// asked for is prompted.
std::string OlderHandleLevelUp(WinCycle& self, std::string_view next);
// Leaving the win cycle of the act that ends the spin posts the bet played and asks the host whether to prompt for a rating,
// on every frame that leaves it (a rest after the last award leaves it for "invalid" on each frame); the host takes one post
// of a spin. `NoteTheSpinsEndFrom` has a main win cycle note as it starts whether its act ends the spin.
void ShareAtTheSpinsEnd(WinCycle& self);
void NoteTheSpinsEndFrom(WinCycle& winCycle);
// What the start notes: whether the act in view ends the spin.
void NoteWhetherTheSpinEnds(WinCycle& self);
// The main act in view ends the spin: the last of the main results, or in a tumbling game the one before it, which only explodes.
bool SpinsLastAct(Game& game);

}  // namespace rw
