#pragma once

#include "common/Library/Settings.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM105 {

// What the settings add: `Settings.Ext<StackSettings>()`.
struct StackSettings {
    SuperStackPlacement SuperStackAttributes;
};

// What the main spin state keeps of the overlay over the reel-spin sound: `Ext<SpinSoundOverlay>()`.
struct SpinSoundOverlay {
    // The number of the overlay last chosen; the layout's count before the first.
    int SpinSoundOverlayIndex = 0;
};

}  // namespace rw::QIM105
