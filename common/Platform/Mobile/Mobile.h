#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/Platform.h"

namespace rw {

// The host's widgets that change the bet lines; autoplay and the pay table keep them out of reach.
inline constexpr std::string_view MobileLineWidgets[] = {"LinesMenuButton", "LinesMenuOnBetButton", "Feature_LinesMenuButton"};

// The touch rectangles of phones and tablets, in design pixels, from the platform settings.
struct MobileSettings : Extension<PlatformSettings> {
    Area spinButton, gaffeButton, shortcutButton;
};

// The phone's part of `Input` of the platform.
struct MobileInput : Extension<PlatformInput> {
    // One row of the touch shortcut menu: what it does, and the key that does the same.
    struct Shortcut {
        std::string label, key;
    };
    std::vector<Shortcut> ShortcutList;
    // The last value that Enable accepted.
    bool enabled = true;
};

// Whether the host should hold off whatever would interrupt the game now.
bool MobileBusy(Game& game);

}  // namespace rw

namespace rw {

struct State;

// Of the win cycle after a bonus: whether the idle rules apply in this frame.
struct IdleExit : Extension<State> {
    HOOK(IdleCheck, bool());
};

// Gives the win cycle after a bonus the exit of touch and web builds: once quiet, the player's input acts as from idle.
void InstallReturnFromBonusWinCycleExit(Game& game);

}  // namespace rw
