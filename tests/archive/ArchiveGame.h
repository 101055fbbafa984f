#pragma once

#include "common/Game.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A game of the older generation's base and the layers after it, booted once the host is set up.
struct ArchiveGame {
    TestHost testHost;
    std::unique_ptr<Game> owned;

    Game& Boot(std::vector<Layer> layers = {}, bool hasBonus = true) {
        layers.insert(layers.begin(), Layer{"archive"});
        owned = host::LoadGame(testHost.host, {.layers = std::move(layers), .hasBonus = hasBonus});
        testHost.log.clear();
        return *owned;
    }
};

}  // namespace rw::test
