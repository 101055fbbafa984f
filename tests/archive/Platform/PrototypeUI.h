#pragma once

#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {

// What the recording host's player does this frame: its spin press, and the platform input's switch.
struct PlayerInput {
    bool spin = false, enabled = true;
};

// The older base with the development platform's interface modules, on a 5x3 window of 100-pixel cells from (100, 100),
// and a platform input that the test drives.
struct ArchivedPrototypeUI {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    Game& game = Boot();
    StageUtility& main = *game.MainUtility;
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();

    Game& Boot() {
        Game& booted = archive.Boot();
        booted.Load({"Platform/Prototype/UIUpdate", "Platform/Prototype/UIRender"});
        return booted;
    }

    ArchivedPrototypeUI() {
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.reel.clear();
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                settings.reel.Grow(reel).Grow(segment) = {.x = 100.0 * reel, .y = 100.0 * segment};
        PlatformInput& input = *game.Platform->Input;
        input.Update = [](PlatformInput&) {};
        input.SpinPressed = [](PlatformInput& self) { return self.game.Ext<PlayerInput>().spin; };
        input.Enable = [](PlatformInput& self, bool on) { self.game.Ext<PlayerInput>().enabled = on; };
        input.IsEnabled = [](PlatformInput& self) { return self.game.Ext<PlayerInput>().enabled; };
        testHost.log.clear();
    }

    // One act of the main stage, current, with stops 1 to 5.
    host::Act& Act(Money win = 0) { return MainAct(game, win); }
    std::vector<std::string> Drawn(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

}  // namespace rw::test
