/*
 * Boots the golden-reel feature together with the QIM114 family and checks settings, banner lists,
 * the movies of winning cells and the stage swap of the intro. Show fills the current stage's
 * window with one symbol, which lets the movie test ask about single cells. The swap test scripts
 * the host's random numbers, so that the picture drawn by the swap can be foretold cell by cell.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM114/QIM114.h"
#include "features/GOLDENREEL/GoldenReel.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The bonus symbol's index in the window's grid; its movies have names starting with "B1".
constexpr int Bonus = 1;

struct QIM114 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.rows = 4;
        testHost.SetScene({{"SYMBOL_ANIM_OFFSET/X", "-16.5"},
                           {"SYMBOL_ANIM_OFFSET/Y", "-44"},
                           {"REEL_TRANSFORM.OFFSET/X", "-8.5"},
                           {"REEL_TRANSFORM.OFFSET/Y", "-6"},
                           {"REEL_TRANSFORM.SCALE/X", "1.05"},
                           {"REEL_TRANSFORM.SCALE/Y", "1.02"}});
        // The feature is listed before the family, whose swap has to keep the feature's own swap
        // working.
        return Boot({{"features/GOLDENREEL"}, {"families/QIM114"}}, "16X10_4X5_SETTINGS");
    }

    // Fills 5 reels of 4 rows on the stage that is current at the time of the call, so a test must
    // switch the stage first. The cast assigns only the grid part of VisibleSymbols and leaves its
    // other members as they are.
    void Show(int symbol) { static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, symbol)); }
};

struct QIM114Test : testing::Test, QIM114 {};

TEST_F(QIM114Test, TheSettingsAreTheTemplatesWithTheGoldenReelsPlacedFromTheLayout) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(256, 256));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-16.5, -44}));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, 0.0));
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLayout) << "the template's";
    EXPECT_EQ(GoldenSettingsPoint(game, "reelTransformOffset", {}), (Point{-8.5, -6}));
    EXPECT_EQ(GoldenSettingsPoint(game, "reelTransformScale", {}), (Point{1.05, 1.02}));
    // One check for five settings: it holds only if none of them is set.
    EXPECT_FALSE(settings.banner || settings.creditMeter || settings.messageArea || settings.creditsSummary || settings.autoPlayButton);
}

TEST_F(QIM114Test, TheBannerListsAnnounceTheSplitAndTheGoldenReels) {
    std::vector<std::string> main, bonus;
    for (const Banner& entry : game.BannerManager->MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : game.BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, testing::ElementsAre("LogoBanner", "3InitiatesBanner", "DHP1CountsAs2", "FGHP1SplitsInFG", "FGAwardedBanner off",
                                           "HP1WinBanner off"));
    EXPECT_THAT(bonus, testing::ElementsAre("LogoBanner", "FGFreeGamesBonus", "FGAnyReelBecomesGolden", "FGGoldenReelsSplitFGHP1",
                                            "FGGoldenReelLocked off", "HP1WinBanner off"));
}

// The symbol's movies on the stage, the settings' looping, and what the cell plays.
TEST_F(QIM114Test, AWinningCellPlaysItsPlainMovieAndTheBonusSymbolItsLoopOrWinCycleMovie) {
    struct Case {
        int symbol;
        std::set<std::string, std::less<>> movies;
        bool loop;
        std::optional<std::string> movie;
    };
    // Without looping, the bonus symbol takes "B1Loop" first, then "B1WinCycle", and never falls
    // back to the plain "B1"; with looping it plays "B1" even though "B1Loop" is there. An
    // ordinary symbol has only its plain movie, so "M1WinCycle" alone gives none.
    const Case cases[] = {
        {2, {"M1", "M1WinCycle"}, false, "M1"},
        {2, {"M1WinCycle"}, false, std::nullopt},
        {Bonus, {"B1Loop", "B1WinCycle"}, false, "B1Loop"},
        {Bonus, {"B1WinCycle", "B1"}, false, "B1WinCycle"},
        {Bonus, {"B1"}, false, std::nullopt},
        {Bonus, {"B1Loop", "B1"}, true, "B1"},
    };
    for (const Case& c : cases) {
        testHost.main.movies = c.movies;
        game.Settings2->animationsLoop = c.loop;
        Show(c.symbol);
        EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(2, 2), c.movie) << c.symbol << " " << c.loop;
    }
    // The last case left looping on, so it is turned off again before the bonus stage is tried.
    game.Settings2->animationsLoop = false;
    testHost.bonus.movies = {"M1"};
    game.Stage = game.BonusStage;
    Show(2);
    EXPECT_EQ(game.BonusStates.winCycle->GetMovieForPosition(1, 4), "M1") << "the bonus copy follows";
    // The window has 5 reels; asking for a sixth must give no movie rather than fail.
    EXPECT_EQ(game.BonusStates.winCycle->GetMovieForPosition(6, 1), std::nullopt) << "outside the window";
}

// The host of these tests swaps no stage, as in the transition demo: the picture goes into the stage now current.
TEST_F(QIM114Test, TheIntroSwapKeepsTheGoldenWrapperAndThenDrawsARandomPictureOfTheSymbolsZeroToEight) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    GoldenReelStage& golden = GoldenReelsOf(game);
    // All reels are golden beforehand, so finding them all false after the swap proves that the
    // feature's reset ran.
    golden.ReelsTurnedGolden = List<bool>::Filled(5, true);
    // Symbol 9 lies outside the 0 to 8 that the picture may use, so a cell left untouched by the
    // swap would fail the check.
    Show(9);
    // One number for each of the 20 cells, set in the middle of its ninth to stay clear of
    // rounding at the edges. Cell 10 gets 1.5 / 9, which times 9 is 1.5 and so picks symbol 1.
    for (int cell = 0; cell < 20; ++cell) testHost.randoms.push_back(((cell % 9) + 0.5) / 9);
    intro.SwapStages();
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_THAT(golden.ReelsTurnedGolden, testing::Each(false)) << "the pack's wrapper still runs";
    const StageUtility& utility = *game.MainUtility;
    // The cells are walked reel by reel and downwards, the order in which the random numbers are
    // used up: reel 2 begins with cell 4.
    int cell = 0;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment, ++cell) {
            EXPECT_EQ(utility.VisibleSymbols[reel][segment], cell % 9) << reel << " " << segment;
            // The attributes must follow the new grid too, since a stale index or name would
            // disagree with the symbols now in the window.
            const SymbolCell& attributes = game.MainUtility->SymbolAttr()[reel][segment];
            EXPECT_EQ(attributes.index, cell % 9);
            EXPECT_EQ(attributes.name, testHost.symbolNames[cell % 9]);
        }
    ASSERT_TRUE(intro.Ext<RandomPictureIntro>().common_SwapStages);
}

}  // namespace
}  // namespace rw::test
