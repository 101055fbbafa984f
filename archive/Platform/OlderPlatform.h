#pragma once

#include <string_view>

#include "common/Platform.h"
#include "core/Object.h"

// What the older generation's platforms share.
namespace rw {

class Game;
struct WinCycle;

// The bonus skip of the older developer keys: the free-spin count at its end, the roll-up slammed, the host's transition
// back to the main stage, and the bonus music ended and forgotten.
void SkipBonusThroughHost(Game& game);

// A copy of the main win cycle (the bonus's, the one after a bonus) draws the main win cycle's win box as it is now, and
// marks the winning cells with it where it marked them with its own.
void TakeMainWinBox(WinCycle& copy);

// The older real-money publisher's money meters beside the mobile render's: `ui.Ext<OlderRealMoneyUI>()` of `Platform->UI`.
struct OlderRealMoneyUI : Extension<PlatformUI> {
    HOOK(DrawUserInterfaceRAZ, void(std::string_view postfix));
};

}  // namespace rw
