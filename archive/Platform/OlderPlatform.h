#pragma once

#include <string_view>

#include "common/Platform.h"
#include "core/Object.h"

namespace rw {

class Game;
struct WinCycle;

// What the older platforms' input shares.

// In a tumbling game, the tumbler's post-slam delay (TUMBLER.POST_SLAM_DELAY) has not passed since the spin state's last
// slam: the press that slammed a tumble does not start the next one at once.
bool InPostSlamDelay(Game& game);
// The developer's bonus skip: the free spins run out, on the meter and in the host's count, the roll-up is slammed, the host
// starts the way back to the main stage and the bonus underscore ends. While a transition plays (the intro after its swap, a
// retrigger's pop-up, the way back itself) it does nothing. Without `forgetMusic`, as on the web canvas, the music plays on
// where the game names no way back, and the bonus keeps its underscore voice.
void SkipBonusByHost(Game& game, bool forgetMusic);
void SkipBonusByHost(Game& game);

// A copy of the main win cycle (the bonus's, the one after a bonus) draws the main win cycle's win box as it is now, and
// marks the winning cells with it where it marked them with its own.
void TakeMainWinBox(WinCycle& copy);

// The older real-money publisher's money meters beside the mobile render's: `ui.Ext<OlderRealMoneyUI>()` of `Platform->UI`.
struct OlderRealMoneyUI : Extension<PlatformUI> {
    HOOK(DrawUserInterfaceRAZ, void(std::string_view postfix));
};

}  // namespace rw
