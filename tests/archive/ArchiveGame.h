#pragma once

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "host/Results.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A game of the older generation's base and the layers after it, booted once the host is set up. Unless it is booted for
// the development platform, its platform folder has no modules ("tests/archive-bare" gives the folder's empty root): the
// base's own exits, input and money, which the platform's tests change. A test that names the host's platform folder first
// boots on that folder.
struct ArchiveGame {
    TestHost testHost;
    std::unique_ptr<Game> owned;

    Game& Boot(std::vector<Layer> layers = {}, bool hasBonus = true, bool onPrototype = false) {
        layers.insert(layers.begin(), Layer{"archive"});
        if (!onPrototype && testHost.subDirectory.empty()) {
            testHost.subDirectory = "BARE";
            layers.push_back(Layer{"tests/archive-bare"});
        }
        owned = host::LoadGame(testHost.host, {.layers = std::move(layers), .hasBonus = hasBonus});
        testHost.log.clear();
        return *owned;
    }
};

// One act of the main stage, current, with the win given and stops 1 to 5.
inline host::Act& MainAct(Game& game, Money win = 0) {
    host::StageResult& result = game.GameResults["Main"];
    result.acts = {};
    host::Act& act = result.acts.push_back({});
    act.win = win;
    for (int reel = 1; reel <= 5; ++reel) act.stops.push_back(reel);
    game.MainUtility->CurrentAct = 1;
    return act;
}

// The host answers the same for a release in every question of a frame, as the development host does; the test host forgets
// it at the first. This makes the game's input ask the test host's releases without forgetting them.
struct Releases {
    std::set<int>* released = nullptr;
};
inline void KeepReleasesThroughTheFrame(Game& game, TestHost& testHost) {
    game.Ext<Releases>().released = &testHost.buttonsReleased;
    game.Input->GetMouseButtonReleased = [](InputObject& self, int button) { return self.game.Ext<Releases>().released->contains(button); };
}

}  // namespace rw::test
