#pragma once

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A booted common layer with one act in each stage, for the presentation services.
struct PresentationTest : GameTest {
    PresentationTest() {
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({});
    }

    void EnterBonus() { game.Stage = game.BonusStage; }
    Messages& Lines() { return game.Utility().messages; }
};

}  // namespace rw::test
