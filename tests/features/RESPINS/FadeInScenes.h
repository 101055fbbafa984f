#pragma once

#include "tests/common/TestHost.h"

namespace rw::test {

// The layout points of the fade-in respins' frame, pulse, banner and count, each with its draw layer.
inline void SetFadeInRespinScenes(TestHost& host) {
    host.SetScene({{"RESPIN_POSITION/X", "10"},
                   {"RESPIN_POSITION/Y", "20"},
                   {"RESPIN_POSITION/Z", "65"},
                   {"RESPIN_PULSE/X", "520"},
                   {"RESPIN_PULSE/Y", "40"},
                   {"RESPIN_PULSE/Z", "75.0"},
                   {"RESPIN_BANNER/X", "530"},
                   {"RESPIN_BANNER/Y", "30"},
                   {"RESPIN_BANNER/Z", "74"},
                   {"RESPIN_FONT/X", "720"},
                   {"RESPIN_FONT/Y", "60"},
                   {"RESPIN_FONT/Z", "76"}});
}

}  // namespace rw::test
