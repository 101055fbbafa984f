#pragma once

#include "common/Library/Settings.h"

namespace rw {

// `Ext<WinBannerPlace>()` of the settings: where the family's games put a major's win banner; the family itself draws none.
struct WinBannerPlace {
    PanelPoint majorWinBannerOffset{.x = -200, .y = -46, .z = 0};
};

}  // namespace rw
