/*
 * Checks the family's settings, bet feature, win cycle and stage transitions. The transition tests
 * start a state, run the clock to chosen moments and read the host's log of swaps, movies, sounds
 * and text. The fixture takes its layers as an argument, so one test can load another layer ahead
 * of the family. It is also usable without the test framework's base class, which lets a test
 * build several games in turn.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM052 : LayerGame {
    // `BootWithScenes` runs before `game` is bound, so it may touch only what the base class
    // holds.
    explicit QIM052(std::vector<Layer> layers = {{"families/QIM052"}}) : game(BootWithScenes(std::move(layers))) {}
    Game& game;

    Game& BootWithScenes(std::vector<Layer> layers) {
        testHost.scene = {{"SYMBOL/WIDTH", "224"}, {"SYMBOL/HEIGHT", "200"}, {"GAME_BEZEL/WIDTH", "1440"},  {"GAME_BEZEL/HEIGHT", "900"},
                          {"BONUS_BEZEL/X", "12"}, {"BONUS_BEZEL/Y", "34"},  {"BONUS_BEZEL/WIDTH", "1400"}, {"BONUS_BEZEL/HEIGHT", "880"},
                          {"DIVIDER/WIDTH", "4"},  {"DIVIDER/HEIGHT", "6"},  {"SYMBOL_ANIM_SCALE/X", "1"},  {"SYMBOL_ANIM_SCALE/Y", "1"}};
        return Boot(std::move(layers));
    }

    // A bonus spin whose act retriggers, shown as the host shows one.
    void InBonus() {
        // The retrigger is the bonus act that leads to "Bonus" again, with 10 more spins. The
        // stage is set directly, so no swap reaches the log.
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
        game.Stage = game.BonusStage;
    }
};

struct QIM052Test : testing::Test, QIM052 {};

TEST_F(QIM052Test, TheSettingsAreTheTemplatesWithTheFamilysDifferences) {
    const Settings& settings = *game.Settings2;
    const BackgroundSize& bonus = settings.backgroundDimensions.at("Bonus");
    EXPECT_EQ(std::tuple(bonus.Width, bonus.Height, bonus.SrcImageWidth, bonus.SrcImageHeight), std::tuple(1400, 880, 1440, 1024));
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 1024);
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{12, 34}));
    EXPECT_EQ(settings.dividerHeight, 0) << "though the scene has one";
    EXPECT_EQ(settings.dividerWidth, 4) << "the template's";
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 200) << "the rows touch";
    // Minus half a cell each way: 224 / 2 = 112 and 200 / 2 = 100.
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-112, -100}));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, -124.0));
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(settings.symbolAnimationWidth, 224) << "the template's";
}

TEST_F(QIM052Test, TheMaximumBetFeatureStaysOnAtEveryLevelOfBothStages) {
    for (const int level : {1, 3, 5}) {
        host::OnBetLevelChange(game, level);
        EXPECT_EQ(testHost.log.Starting("ToggleFeature").back(), "ToggleFeature 1") << level;
    }
    // The calls above run while the game is on its main stage, so the bonus side is called
    // directly.
    game.BonusUtility->OnBetLevelChange(2);
    EXPECT_EQ(testHost.log.Starting("ToggleFeature").back(), "ToggleFeature 1");
}

TEST_F(QIM052Test, WinningSymbolsHaveNoBackgroundPiece) {
    // The sprite and, on the main cycle, the flag are supplied, so that the empty log is not
    // simply owed to missing art.
    testHost.main.sprites.insert("BG");
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.UseBGImage = true;
    winCycle.DrawBackgroundOverlay(2, 2);
    game.BonusStates.winCycle->DrawBackgroundOverlay(2, 2);
    EXPECT_TRUE(testHost.log.lines.empty());
}

TEST(QIM052Phone, TheWinCycleCelebratesWithFireworks) {
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    test.testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
    Game& game = test.Boot({{"families/QIM052"}});
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
}

TEST_F(QIM052Test, TheIntroSwapsAtOneAndAHalfSecondsAndEndsWithItsMovie) {
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.movieFrames = 30;
    StartIntro(8);
    // The times count from the start of the intro. The swap is bracketed: none by 1.4 s and
    // exactly one by 1.6 s, while by 3.2 s the movie is over and the next state has begun.
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_TRUE(game.TransitionPlaying) << "the movie plays on";
    RunUntil(3.2);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawString").empty()) << "no count of free spins";
}

// The total win fades in from 0.7 s to 2.4 s and out from 3.5 s to 4.2 s of the way back.
TEST_F(QIM052Test, TheBonusTotalIsFullyShownFromTwoPointFourToThreePointFiveSeconds) {
    testHost.slot.fonts.insert("TotalBonusWin");
    // The samples take both ends and the middle of each fade: (1.55 - 0.7) / 1.7 = 0.5 on the way
    // in, and (3.85 - 3.5) / 0.7 = 0.5 on the way out.
    const std::vector<std::string> alphas = TextAlphas("Mathscreen", {0.5, 1.55, 2.4, 3.5, 3.85, 4.2});
    EXPECT_THAT(alphas, testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 1.00",
                                             "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

TEST(QIM052Retrigger, ShowsTheLimitOnceTheMeterStoodAtSixty) {
    struct Case {
        int meter;
        std::string movie;
    };
    // At 59 the ordinary pop-up still shows although the act brings 10 more spins, so the meter as
    // it stands is what counts, not the sum. From 60 upwards the limit shows.
    for (const Case& c : {Case{59, "RetriggerPopUp"}, {60, "RetriggerLimit"}, {75, "RetriggerLimit"}}) {
        // A new game for each case, because the log and the running transition would otherwise
        // carry over.
        QIM052 fresh;
        fresh.testHost.slot.movies = {"RetriggerPopUp", "RetriggerLimit"};
        // One sound serves both movies, and every case expects it.
        fresh.testHost.slot.sounds = {"RetriggerPopUp"};
        fresh.testHost.slot.movieFrames = 30;
        fresh.InBonus();
        fresh.game.BonusUtility->totalFreeSpinsMeter = c.meter;
        fresh.game.CurrentBonusState = fresh.game.TransitionStates.Find("Retrigger");
        fresh.RunUntil(0.5);
        const std::vector<std::string> movies = fresh.testHost.log.Starting("Slot.DrawMovie");
        ASSERT_FALSE(movies.empty()) << c.meter;
        // The first movie drawn decides, whatever may follow it.
        EXPECT_EQ(movies.front(), "Slot.DrawMovie " + c.movie) << c.meter;
        EXPECT_THAT(fresh.testHost.log.lines, testing::Contains("Slot.PlaySound RetriggerPopUp")) << c.meter;
    }
}

// A layer before the family that answers its own transitions: the family's transitions bind the framework's lookup again.
std::string Elsewhere(Game&, std::string_view, std::string_view) {
    return "Elsewhere";
}

void LoadOwnLookup(Game& game) {
    game.TransitionLookup = Elsewhere;
}

// Defined at namespace scope, so it exists before a test boots; the test refers to it only by its
// folder.
const Module ownLookup{"families/LOOKUPTEST", "Transitions", LoadOwnLookup};

TEST(QIM052Transitions, TheFamilyBindsTheFrameworksLookupAgain) {
    // The order matters: the family loads second and so has the last word. If it left the lookup
    // alone, both calls below would answer "Elsewhere".
    QIM052 layered({{"families/LOOKUPTEST"}, {"families/QIM052"}});
    EXPECT_EQ(layered.game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(layered.game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
}

}  // namespace
}  // namespace rw::test
