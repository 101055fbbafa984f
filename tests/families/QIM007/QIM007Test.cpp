/*
 * Checks the QIM007 family on a phone, booted together with the major pick feature it builds on.
 * Most tests put the game into a situation by hand, through the current stage, the picked symbol
 * or the transition flag, then call the mobile interface directly and look at its answer or at
 * what the host logged. The last one compares the banner lists of both stages.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM007Phone : LayerTest {
    Game& game = BootOnPhone();
    // Has to stay below game: members are initialised in the order of their declaration, and this
    // one reads game.
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();

    Game& BootOnPhone() {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "Mobile";
        testHost.SetScene({{"PRESENTATION/SHOW_TRANSITION_ENVELOPE", "TRUE"}});
        Tree feature = Tree::Table("GAME_FEATURE");
        // The first pair is spelled out to fix the element type for the plain braces after it.
        // Each key gets the feature's prefix, so "MOVE.REEL" is stored as
        // "PICK_BONUS_MAJOR_CONFIG.MOVE.REEL".
        for (const auto& [key, value] : {std::pair{"OUTRO_TYPE", "static"},
                                         {"REELS", "{2, 4}"},
                                         {"MOVE.REEL", "3"},
                                         {"MOVE.SEGMENT", "2"},
                                         {"MOVE.Z", "105"},
                                         {"MOVE.DURATION", "1"}})
            feature.Set(Cat("PICK_BONUS_MAJOR_CONFIG.", key), Tree(value));
        // The table has to be on the host before Boot, as the scene values are.
        testHost.tags["GAME_FEATURE"] = feature;
        return Boot({{"features/PICKBONUSMAJOR"}, {"families/QIM007"}});
    }
};

// The bezel is always the sprite, where the stage has a bezel movie too; a bonus shown with no pick made has the plain one.
TEST_F(QIM007Phone, TheFreeSpinsWearThePickedMajorsBezel) {
    struct Case {
        bool bonus;
        std::string major, sprite;
    };
    // Both stages get a bezel movie, so that a sprite in the log shows it was preferred and not
    // merely the only choice.
    testHost.main.movies.insert("Bezel");
    testHost.bonus.movies.insert("Bezel");
    for (const Case& c :
         {Case{true, "M3", "Bonus.DrawSprite BezelM3"}, {true, "", "Bonus.DrawSprite Bezel"}, {false, "M3", "Main.DrawSprite Bezel"}}) {
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        // The third case keeps "M3" picked but runs in the main stage: a pick changes the bezel
        // only together with the bonus stage.
        PBMajorOf(game).pickSymbol = c.major;
        // Emptied for each case, because the check allows exactly one logged line, the one from
        // DrawBezel.
        testHost.log.clear();
        ui.DrawBezel();
        EXPECT_THAT(testHost.log.lines, testing::ElementsAre(testing::StartsWith(c.sprite))) << c.major;
    }
}

// The major pick keeps a chained transition state current while it clears TransitionPlaying: no envelopes then.
TEST_F(QIM007Phone, EnvelopesShowOnlyWhileATransitionPlays) {
    // The current transition stays set for the whole test, so the first two answers differ by
    // TransitionPlaying alone.
    game.CurrentTransition = game.TransitionStates.Find("TransitionIntro");
    game.TransitionPlaying = false;
    EXPECT_FALSE(ui.ShouldDrawTransitionEnvelopes());
    game.TransitionPlaying = true;
    EXPECT_TRUE(ui.ShouldDrawTransitionEnvelopes());
    game.Stage = game.BonusStage;
    // A bonus act that leads to the bonus again is a retrigger. It hides the envelopes although
    // TransitionPlaying is still true.
    game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus"});
    EXPECT_FALSE(ui.ShouldDrawTransitionEnvelopes()) << "a retrigger";
}

TEST_F(QIM007Phone, NoProgressiveMetersAreDrawn) {
    // Without a helper the check below would pass for the wrong reason, so the test stops here if
    // there is none.
    ASSERT_TRUE(game.ProgressiveHelper);
    game.PROGRESSIVE_ENABLED = true;
    // Progressives are enabled and drawing them would print a line, so the missing line shows that
    // the interface does not ask for them.
    game.ProgressiveHelper->DrawProgressives = [](ProgressiveHelper& self) { self.game.Print("progressives"); };
    ui.DrawProgressiveMeters();
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("progressives")));
}

TEST_F(QIM007Phone, EachMajorHasAStackedBannerInTheFreeSpins) {
    // The five stacked banners, M1 to M5, are all listed for the bonus stage with their flag off,
    // so at first only the logo is in its rotation.
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(EntriesOf(banners.MainBanners), (BannerEntries{{"LogoBanner", true},
                                                             {"3InitiatesBanner", true},
                                                             {"VorpelBanner", true},
                                                             {"MoreStacked", true},
                                                             {"FGAwardedBanner", false},
                                                             {"PickOneBanner", false}}));
    EXPECT_EQ(EntriesOf(banners.BonusBanners), (BannerEntries{{"LogoBanner", true},
                                                              {"M1Stacked", false},
                                                              {"M2Stacked", false},
                                                              {"M3Stacked", false},
                                                              {"M4Stacked", false},
                                                              {"M5Stacked", false}}));
}

}  // namespace
}  // namespace rw::test
