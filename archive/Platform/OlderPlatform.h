#pragma once

namespace rw {

class Game;

// What the older platforms' input shares.

// In a tumbling game, the tumbler's post-slam delay (TUMBLER.POST_SLAM_DELAY) has not passed since the spin state's last
// slam: the press that slammed a tumble does not start the next one at once.
bool InPostSlamDelay(Game& game);
// The developer's bonus skip: the free spins run out, on the meter and in the host's count, the roll-up is slammed, the host
// starts the way back to the main stage and the bonus underscore ends.
void SkipBonusByHost(Game& game);

}  // namespace rw
