#pragma once

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// Four roll-up tiers in the main stage, above 1, 5 and 10 times the bet, each ending 0.5 s before its sound; a celebration
// rolls up at speed 4, or for as long as its sound above 20 times the bet.
inline void GiveRollupTiers(Game& game) {
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 4);
    game.LYT.Set("ROLLUP.Main.ROLLUP_1", 1);
    game.LYT.Set("ROLLUP.Main.ROLLUP_2", 5);
    game.LYT.Set("ROLLUP.Main.ROLLUP_3", 10);
    game.LYT.Set("ROLLUP.Main.TERM_OFFSET", 0.5);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 20);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 4);
}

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
