#pragma once

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A phone host, set up before the game boots on it.
struct PhoneHost {
    PhoneHost() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
    }
    TestHost testHost;
};

// The framework booted on a phone.
struct MobileGameTest : testing::Test, PhoneHost {
    MobileGameTest() { testHost.log.clear(); }
    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;
    PlatformInput& input = *game.Platform->Input;

    // A frame's left-button release at this point.
    void Release(double x, double y) {
        testHost.mouse = {x, y};
        testHost.buttonsReleased = {MOUSE_LEFT};
    }
    void PlaceSpinButton() { game.Platform->Settings->Ext<MobileSettings>().spinButton = Area{100, 100, 50, 50}; }
};

}  // namespace rw::test
