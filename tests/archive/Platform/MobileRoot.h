#pragma once

#include "common/Game.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {

// A game of the older base on a phone of the test host, booted by each test with the publisher and tournament it needs;
// what the boot logged and printed is cleared.
struct OlderPhone : testing::Test {
    TestHost testHost;
    std::unique_ptr<Game> owned;

    Game& Boot(std::string publisher = "VRX", bool tournament = false) {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = std::move(publisher);
        testHost.tournament = tournament;
        // A tournament spins by a button of its own.
        for (const char* key : {"X", "Y", "WIDTH", "HEIGHT"})
            testHost.scene[Cat("TOURNAMENT_SPIN/", key)] = testHost.scene[Cat("SPIN/", key)];
        owned = host::LoadGame(testHost.host, {.layers = {{"archive"}}});
        KeepReleasesThroughTheFrame(*owned, testHost);
        testHost.log.clear();
        testHost.printed.clear();
        return *owned;
    }
};

}  // namespace rw::test
