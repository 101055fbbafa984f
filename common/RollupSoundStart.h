#pragma once

#include <string_view>

#include "common/RollupPlayer.h"

namespace rw {

// Whether a starting roll-up loops its sound, for the layout's roll-up type and the stage's SYNC.
using RollupLoopRule = bool (*)(RollupPlayer& player, std::string_view type, bool sync);

// The framework's HandleSoundsOnStart with the loop rule given: the underscore ducked (or silenced for a celebration, whose
// loop waits for the beat where the layout maps celebrations to it), the roll-up sound started at once or on the next beat,
// then moved to the underscore's place. Its own rule loops a synchronised count-up that is no celebration and a "QEP"
// celebration; a game whose roll-ups loop more often passes its own.
// A layer whose roll-ups leave the music at its volume passes `duckMusic` false; a celebration still waits for its beat.
// With both waits on the beat, the roll-up's takes the place of the celebration's, and the celebration's loop does not start.
// A count-up ducks the music to the stage's level of the layout (the base game's in the main stage, the free games' in the
// bonus), or to the level under `duckingKey` where a layer gives one.
void StartRollupSounds(RollupPlayer& player, RollupLoopRule loops, bool duckMusic = true, std::string_view duckingKey = {});
// The end of a roll-up timed as a celebration: its sound's length above the celebration's CAP, else the ratio at its SPEED.
double CelebrationEndTime(RollupPlayer& player, double ratio, double now);
// The framework's rule.
bool FrameworkLoopRule(RollupPlayer& player, std::string_view type, bool sync);
// Whether the running roll-up's sound was started looping: it has no end of its own, so a slam that plays no term must still
// stop it. The "PlayRollUpSound" handlers set it; a slam clears it.
bool& RollupSoundLooping(RollupPlayer& player);

// The framework's Slam in its steps, for a player whose end differs: first the end's time noted, the count at its end,
// and the pop-up dropped where the roll-up was cut short; then the sounds: the term played and the roll-up sound stopped,
// but for a muted term and a main "QEP" first tier without SLAM_ROLLUP_1, whose looping sound still stops. EndRollup
// follows.
void StopRollupClock(RollupPlayer& player);
void EndRollupSounds(RollupPlayer& player);

}  // namespace rw
