#pragma once

#include <string_view>

#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "host/Screen.h"

namespace rw {

// What the older phone's win cycles keep beside the current ones: `winCycle.Ext<OlderMobileWinCycle>()`.
struct OlderMobileWinCycle : Extension<WinCycle> {
    // The host asked for a rating as a win cycle ended; the prompt comes on a later frame without a roll-up.
    bool RateMyApp = false;
    // The spin's bet has been shared and the rating asked about: once a spin.
    bool sharedThisSpin = false;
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

}  // namespace rw
