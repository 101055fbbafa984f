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
        // The states' common render draws the banner strip.
        game.LYT.Set("LAYERS.Banners", 10);
    }

    // As the bonus root does, the bonus record reads the act through the main one's member.
    void EnterBonus() {
        game.Stage = game.BonusStage;
        game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
    }
    Messages& Lines() { return game.Utility().messages; }
};

}  // namespace rw::test
