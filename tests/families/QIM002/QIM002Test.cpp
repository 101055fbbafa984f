/*
 * Checks a game family's settings, transition intro, win cycle and banner lists against a scripted
 * host. The fixture sets the scene and boots the game while it is being constructed, so a test
 * finds the settings already measured. The intro tests then add movies, start the intro and run
 * the clock on in steps, reading the host's log and the game's state between them. The win-cycle
 * and banner tests query the booted game without running frames.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM002/QIM002.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM002 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        // The sizes tell their sources apart: measured against 1024 by 768, the main bezel gives a
        // scale of 1, 1 and the bonus bezel 2, 0.5, while one taken from the 1 by 1 GAME_BEZEL
        // would be far smaller.
        testHost.SetScene({{"MAIN_BEZEL/X", "10"},
                           {"MAIN_BEZEL/Y", "20"},
                           {"MAIN_BEZEL/WIDTH", "1024"},
                           {"MAIN_BEZEL/HEIGHT", "768"},
                           {"BONUS_BEZEL/X", "30"},
                           {"BONUS_BEZEL/Y", "40"},
                           {"BONUS_BEZEL/WIDTH", "2048"},
                           {"BONUS_BEZEL/HEIGHT", "384"},
                           {"GAME_BEZEL/WIDTH", "1"},
                           {"GAME_BEZEL/HEIGHT", "1"},
                           {"DIVIDER/WIDTH", "4"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"SYMBOL/HEIGHT", "200"}});
        return Boot({{"families/QIM002"}});
    }
};

struct QIM002Test : testing::Test, QIM002 {};

TEST_F(QIM002Test, TheSettingsAreTheTemplatesWithTheFamilysDifferences) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.scale->For("Main"), (Point{1, 1})) << "measured on MAIN_BEZEL";
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{2, 0.5})) << "measured on BONUS_BEZEL";
    EXPECT_EQ(settings.backgroundOffsets->at("Main"), (Point{10, 20}));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{30, 40}));
    // The scene gives no SYMBOL/WIDTH, so the 224 does not come from it; the 200 is its
    // SYMBOL/HEIGHT.
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(224.0 / 256, 200.0 / 256))
        << "movies scale as the symbol images";
    // Rows are 200 apart, the symbol height alone; adding the scene's divider height of 6 would
    // make 206.
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 200) << "the rows touch";
    EXPECT_EQ(std::pair(*settings.backgroundX, *settings.backgroundY), std::pair(0.0, -40.0));
    EXPECT_EQ(std::tuple(settings.creditDisplay->x, settings.winMeter->x, settings.betLabel->y), std::tuple(857.0, 986.0, 817.0));
    EXPECT_FALSE(settings.totalSpins || settings.doubleUpButton || settings.autoPlayButton) << "dropped from the panel";
    EXPECT_EQ(settings.leftGauge->x, -100) << "the template's";
    EXPECT_EQ(std::tuple(settings.banner->x, settings.banner->y, *settings.banner->z), std::tuple(80.0, -20.0, 5));
    EXPECT_EQ(settings.messageArea->center.x, 700);
    EXPECT_EQ(settings.Keys.Number("spinsLeft.x"), 1177);
    EXPECT_EQ(settings.Keys.Number("bannerFont.x"), 620);
}

// The intro is the family's: its movie and sound named by the spins awarded, the stages swapped at 1.5 s.
TEST_F(QIM002Test, TheIntroPlaysTheMovieAndSoundOfTheSpinsAwarded) {
    // Movies and sounds for both counts exist, so the 10 in the log follows from the spins awarded
    // and not from what is there to play.
    testHost.slot.movies = {"TransitionIntro10", "TransitionIntro15"};
    testHost.slot.sounds = {"TransitionIntro10", "TransitionIntro15"};
    testHost.slot.movieFrames = 30;
    StartIntro(10);
    RunUntil(0.2);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.PlaySound TransitionIntro10"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionIntro10"));
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Main.StopSound BOBonus", "Main.StopSound BODBonus"}));
    EXPECT_EQ(game.TransitionStates.Find("TransitionIntro")->Ext<SpinCountIntro>().BonusSpins, 10);
    // RunUntil takes a time on the clock, not a duration. Looking at 1.4 and again at 1.6 brackets
    // the swap at 1.5 s, and a size of exactly 1 rules out a second swap.
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u) << "at 1.5 s, while the movie plays on";
    RunUntil(3.2);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

// Each intro's start rewinds the movie of the count that the last intro showed, which stood at its end: so a count that comes
// again, whatever came between, finds its movie at the start.
TEST_F(QIM002Test, EachIntroRewindsTheLastIntrosMovieAndPlaysItsOwnFromTheStart) {
    testHost.slot.movies = {"TransitionIntro10", "TransitionIntro15"};
    testHost.slot.movieFrames = 30;
    StartIntro(10);
    double now = 0;
    // An intro of 15 spins follows the one of 10, then one of 10 follows that, so each has the
    // other's movie to rewind. Each is given 3.2 s to end: the second starts at 3.2 and the third
    // at 6.4.
    for (const auto& [spins, rewound] : {std::pair{15, "TransitionIntro10"}, {10, "TransitionIntro15"}}) {
        now += 3.2;
        RunUntil(now);
        ASSERT_FALSE(game.TransitionPlaying) << "the last intro has ended";
        game.GameResults["Main"].acts[1].nextStageSpins = spins;
        // The log is cleared before the state is set, so the single rewind counted below belongs
        // to this intro.
        testHost.log.clear();
        game.CurrentMainState = game.TransitionStates.Find("TransitionIntro");
        RunUntil(now + 0.2);
        EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Slot.RewindMovie ", rewound))) << spins;
        EXPECT_THAT(testHost.log.Starting("Slot.RewindMovie"), testing::SizeIs(1)) << spins;
        EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Slot.DrawMovie TransitionIntro", spins)));
        RunUntil(now + 0.8);
        EXPECT_TRUE(game.TransitionPlaying) << spins << ": the movie plays from its start";
    }
}

TEST_F(QIM002Test, TheWinCyclePassesOverSplitAwardsOnlyWhileTheActLeadsOn) {
    struct Case {
        int symbol;
        std::optional<std::string> nextStage;
        bool skipped;
    };
    game.GameResults["Main"].acts.push_back({});
    // Symbols 16 and 17 are passed over when the act names a next stage, be it Bonus or Main.
    // Without one, 16 is shown like other awards, and 5 is shown even though the act leads on.
    for (const Case& c : {Case{16, "Bonus", true}, {17, "Main", true}, {16, std::nullopt, false}, {5, "Bonus", false}}) {
        game.GameResults["Main"].acts[1].nextStageKey = c.nextStage;
        host::Award award;
        award.type = c.symbol;
        EXPECT_EQ(game.MainStates.winCycle->SkipAward(award), c.skipped) << c.symbol << " " << c.nextStage.value_or("none");
    }
}

TEST(QIM002Phone, TheWinCycleCelebratesWithFireworks) {
    // A plain LayerGame, because QIM002 boots while it is being constructed, before a test could
    // set the platform or add the movie.
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    test.testHost.slot.movies.insert("B1");
    Game& game = test.Boot({{"families/QIM002"}});
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
}

// The split-symbol and initiation banners rotate; six symbols have win banners in both stages.
TEST_F(QIM002Test, TheBannerListsHoldTheWinBannersOfSixSymbols) {
    const BannerManager& banners = *game.BannerManager;
    const BannerEntries wins{{"LGWinBanner", false}, {"H1WinBanner", false}, {"H2WinBanner", false},
                             {"H3WinBanner", false}, {"H4WinBanner", false}, {"H5WinBanner", false}};
    BannerEntries main{{"LogoBanner", true},        {"SplitSymbolsBanner", true}, {"10SymbolBanner", true},     {"5InitiatesBanner", true},
                       {"10InitiatesBanner", true}, {"FGAwardedBanner", false},   {"PressButtonBanner", false}, {"VorpelBanner", false}};
    BannerEntries bonus{{"LogoBanner", true}, {"VorpelBanner", false}, {"FreeSpinsBanner", true}};
    // The same six follow each stage's own banners. The lists are compared in order, so moving a
    // banner fails the test as much as dropping one.
    main.insert(main.end(), wins.begin(), wins.end());
    bonus.insert(bonus.end(), wins.begin(), wins.end());
    EXPECT_EQ(EntriesOf(banners.MainBanners), main);
    EXPECT_EQ(EntriesOf(banners.BonusBanners), bonus);
}

}  // namespace
}  // namespace rw::test
