/*
 * Builds a FERNWICK cabinet with the fortune feature and loads a game on it for tests.
 * MakeFernwickHost fills the host's records, scene and symbol attributes, which must be there
 * before LoadGame runs; the fixture secures this through the order of its members. Tests then
 * reach the feature's parts through short accessors, install a result, move the clock and press
 * START.
 */
#pragma once

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "host/Entry.h"
#include "tests/common/TestHost.h"

namespace rw::test {

// A cabinet host: the FERNWICK publisher, the fortune layout, and wheel symbols that name their prizes.
inline bool MakeFernwickHost(TestHost& host) {
    {
        host.publisher = "FERNWICK";
        Tree feature = Tree::Table("GAME_FEATURE");
        feature.Set("FORTUNE_SPIN", "TRUE");
        feature.Set("FORTUNE_SPIN_SPEED", "1.5");
        feature.Set("TRANSITION.FADE_IN_TIME", "0.5");
        feature.Set("TRANSITION.FADE_OUT_TIME", "0.5");
        feature.Set("TRANSITION.TOTAL_TIME", "2");
        feature.Set("FORTUNE_PICK.FEATURE_NAME", "{FortuneBaseSpin, FortuneWildSpin}");
        feature.Set("FORTUNE_PICK.FEATURE_OFFSET", "{50, 60, 70}");
        feature.Set("FORTUNE_PICK.FEATURE_PRIORITY", "{0, 1, 2}");
        feature.Set("FORTUNE_PICK.COLOR_OFFSET", "100");
        feature.Set("FORTUNE_PICK.MULTIPLIER", "2");
        feature.Set("FORTUNE_PICK.NUM_SPINS_PER_SET", "{5, 3}");
        feature.Set("FORTUNE_PICK.REVEAL_FONT_TIMER", "0.5");
        feature.Set("PICK_BONUS_CHOICES.WIDTH", "100");
        feature.Set("PICK_BONUS_CHOICES.HEIGHT", "100");
        // Chests 1 and 2 share the edge x = 100.
        for (int chest = 1; chest <= 4; ++chest) {
            // Chests are 100 wide and 100 apart, so chest 1 covers x 0 to 100 and chest 4 covers
            // 300 to 400, with no gaps between them.
            feature.Set(Cat("PICK_BONUS_CHOICES.PICK", chest, ".X"), std::to_string(chest * 100 - 100));
            feature.Set(Cat("PICK_BONUS_CHOICES.PICK", chest, ".Y"), "0");
        }
        feature.Set("PICK_KEYS.WIDTH", "50");
        feature.Set("PICK_KEYS.HEIGHT", "50");
        for (int key = 1; key <= 2; ++key) {
            // Keys are 50 wide but 100 apart: key 1 covers x 0 to 50 and key 2 covers 100 to 150,
            // so a click at x 75 falls between them.
            feature.Set(Cat("PICK_KEYS.KEY", key, ".X"), std::to_string(key * 100 - 100));
            feature.Set(Cat("PICK_KEYS.KEY", key, ".Y"), "500");
        }
        host.tags["GAME_FEATURE"] = feature;
        Tree spinner = Tree::Table("SPINNER");
        spinner.Set("DURATION", "1.2");
        spinner.Set("SPEED", "1");
        spinner.Set("DIRECTION.REEL1", "Down");
        host.tags["SPINNER"] = spinner;
        // Adds to the host's layer table instead of assigning a new one, so layers it already
        // holds are kept.
        host.tags["LAYERS"].Set("Quistrel", "99");
        host.tags["LAYERS"].Set("PAYTABLE_BG", "1");
        Tree interface = Tree::Table("INTERFACE");
        for (const std::string_view meter : {"CREDIT", "WIN", "BONUS_WIN"}) {
            interface.Set(Cat("METER.", meter, ".X"), "100");
            interface.Set(Cat("METER.", meter, ".Y"), "800");
        }
        host.tags["INTERFACE"] = interface;
        // The three buttons lie apart, at x 500, 1000 and 1200 and each 100 wide, so one click can
        // hit no more than one.
        host.scene["FORTUNE_SPIN_BUTTON/X"] = "1000";
        host.scene["FORTUNE_SPIN_BUTTON/WIDTH"] = "100";
        host.scene["FORTUNE_SPIN_BUTTON/HEIGHT"] = "100";
        host.scene["SPIN_BUTTON/X"] = "1200";
        host.scene["SPIN_BUTTON/WIDTH"] = "100";
        host.scene["SPIN_BUTTON/HEIGHT"] = "100";
        host.scene["FORTUNE_STAKE_CONFIRM/X"] = "500";
        host.scene["FORTUNE_STAKE_CONFIRM/WIDTH"] = "100";
        host.scene["FORTUNE_STAKE_CONFIRM/HEIGHT"] = "100";
        // The wheel's symbols: 5 base spins, 6 wild spins, 7 the bonus, 8 the pick, 9 nothing.
        host.attributes = {{5, "FortuneBaseSpin"}, {6, "FortuneWildSpin"}, {7, "FortuneBonusSpin"}, {8, "FortunePickBonus"}};
    }
    return true;
}

// Members are initialised in the order they are declared: the host, its records, the game, then
// the reference to it. Moving cabinet below owned would load the game from an unprepared host. The
// constructor's body runs last and clears what loading logged.
struct FernwickTest : testing::Test {
    FernwickTest() { testHost.log.clear(); }

    FortuneSpin& fortune() { return game.Ext<FortuneSpin>(); }
    FortuneUtility& utility() { return Fortune(game); }
    FernwickUI& ui() { return FernwickUIOf(game); }
    FortuneState& state(std::string_view name) { return FortuneStateNamed(game, name); }
    // A result of these acts for the main stage, the current act 1.
    Act& Result(List<Act> acts) {
        host::StageResult& result = game.GameResults["Main"];
        result.acts = std::move(acts);
        game.MainUtility->CurrentAct = 1;
        // The list counts from 1 and must hold at least one act. The reference points into the
        // stored result, so another call to Result makes it stale.
        return result.acts[1];
    }
    // Moves the clock alone; no frame and no delayed event runs until the test asks for one.
    void Advance(double seconds) { testHost.now += seconds; }
    // A click released on the cabinet's START button in this frame.
    void PressStart() {
        // The middle of the START button, which covers x 1200 to 1300. The release stays in place
        // until the test clears it, so a further frame would see it again.
        testHost.mouse = {1250, 50};
        testHost.buttonsReleased = {MOUSE_LEFT};
    }

    TestHost testHost;
    // A member just so that its initialiser runs at this point; the returned value carries no
    // information.
    const bool cabinet = MakeFernwickHost(testHost);
    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;
};

}  // namespace rw::test
