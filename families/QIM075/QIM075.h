#pragma once

#include <optional>
#include <string_view>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"

// Family QIM075: ways pays beside the lines while the bet level is 1, switched by the host's maximum-bet feature.
namespace rw {

// What the family adds to the stage utility records: `utility.Ext<WaysToggle>()`.
struct WaysToggle : Extension<StageUtility> {
    // The ways pays are on; unset until launch. Kept on the main record.
    Maybe<bool> waysEnabled;
    // When the bet level last crossed level 1: the switch's sprite shows for two seconds from then.
    double messageTimer = 0;
};
// The functor id of the common render that draws the sprite.
inline constexpr std::string_view CommonRenderId = "QIM075.CommonRender";

// The family's globals: `game.Ext<WaysToggleGlobals>()`.
struct WaysToggleGlobals {
    // The bet level of the last bet-level call, or of the launch; unset before either.
    Maybe<int> PREVIOUS_BET_LEVEL;
    // No bet-level call has come yet: the first neither marks the bet changed nor clicks.
    bool firstBetLevelCall = true;
};

WaysToggle& WaysToggleOf(StageUtility& utility);

// The family's key of the screen settings: `transitions.MaxTime`, when the transitions' texts end, in seconds.
struct WaysSettings : Extension<Settings> {
    struct {
        double MaxTime = 0;
    } transitions;
};

// The retrigger pop-up of the cap of 130 free spins, lasting 3 s: the spins added while the meter stays under the cap, the
// cap and the spins still added up to it, or the cap alone once the meter stands at it (no list for a single spin). Each
// list ends with the enduring sound given, where one is.
void CappedRetrigger(Game& game, std::optional<std::string_view> sound);

}  // namespace rw
