/*
 * Checks a game whose win multiplier is shown between pistons: the reel layout, the times at which
 * the pistons open and close, and the states that wait for them or close them. A typical test
 * stores a multiplier and selects the stage, calls SetWinBanner to open the pistons, moves the
 * host's clock and draws, then reads the host's log and the banner fields. The order matters,
 * because SetWinBanner acts on the multiplier and stage it finds. The last tests cover the win
 * cycle's movies, the celebration sound and the timing of the transitions.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM088/QIM088.h"
#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int M1 = 2, B1 = 1, Variant = 10;

struct QIM088 : LayerGame {
    // The default platform lets the test fixture be built without arguments; tests that need a
    // phone or tablet build a second instance with its name.
    explicit QIM088(std::string platform = "PROTOTYPE") : game(BootOn(std::move(platform))) {}
    Game& game;

    Game& BootOn(std::string platform) {
        // The comma joins both assignments under the one condition, so the default platform keeps
        // the host's own platform and directory.
        if (platform != "PROTOTYPE") testHost.platform = platform, testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "236"},
                           {"SYMBOL/HEIGHT", "128"},
                           {"REELS_TOP_LEFT/X", "130"},
                           {"REELS_TOP_LEFT/Y", "60"},
                           {"DIVIDER/WIDTH", "4"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"SYMBOL_ANIM_SCALE/X", "1.25"},
                           {"SYMBOL_ANIM_SCALE/Y", "0.75"},
                           {"GAME_BEZEL/WIDTH", "1024"},
                           {"GAME_BEZEL/HEIGHT", "768"}});
        testHost.symbolNames.push_back("B1X");
        testHost.symbolCount = 11;
        testHost.basicTypes = {{Variant, B1}};
        testHost.main.movies = testHost.bonus.movies = {"Pistons"};
        // Long enough that the movie is still running after the four draws of the timing test; the
        // test of the movie's end shortens it to 3.
        testHost.main.movieFrames = testHost.bonus.movieFrames = 100;
        return Boot({{"features/BLOCKERMULTIPLIERS"}, {"families/QIM088"}});
    }

    BannerManager& banners() { return *game.BannerManager; }
    Pistons& pistons() { return banners().Ext<Pistons>(); }

    // Sets the stage's own multiplier and also makes that stage the current one, so call it before
    // SetWinBanner or ShouldPistonsOpen.
    void Multiplier(int value, std::string_view stage = "Main") {
        StageUtility& utility = stage == "Main" ? *game.MainUtility : *game.BonusUtility;
        utility.Ext<BlockerStage>().MultiplierThisSpin = value;
        game.Stage = stage == "Main" ? game.MainStage : game.BonusStage;
    }

    // The texts that the banner area draws at this time.
    std::vector<std::string> TextsAt(double now) {
        testHost.now = now;
        // Emptied just before the draw, so the result holds the texts of this one draw and not
        // those of earlier times.
        testHost.log.clear();
        banners().Draw();
        return testHost.log.Starting("Main.DrawString");
    }
};

struct QIM088Test : testing::Test, QIM088 {};

// A reel with fewer cells than the tallest starts lower by half the missing cells: with five at
// most, three cells give (5 - 3) / 2 * 128 = 128 and four give 64. Dividers do not enter into this
// shift.
TEST_F(QIM088Test, TheReelsAreCentredOnTheMiddleRowWithADividerAboveEveryCell) {
    Settings& settings = *game.Settings2;
    settings.CalculateSettings({3, 4, 5, 4, 3}, "Main");
    EXPECT_EQ(settings.Cell(3, 1).y, 60);
    EXPECT_EQ(settings.Cell(1, 1).y, 60 + 128) << "a whole cell lower";
    EXPECT_EQ(settings.Cell(5, 1).y, 60 + 128);
    EXPECT_EQ(settings.Cell(2, 1).y, 60 + 64) << "half a cell lower";
    // The second row adds one cell height and one divider to the reel's start: 60 + 64 + 128 + 6 =
    // 258.
    EXPECT_EQ(settings.Cell(4, 2).y, 60 + 64 + 128 + 6);
    // Reels are 236 + 4 = 240 apart, symbol width plus divider, so the third starts at 130 + 480 =
    // 610.
    EXPECT_EQ(settings.Cell(3, 5).x, 130 + 2 * 240);
    // One entry for each cell: 3 + 4 + 5 + 4 + 3 = 19. The first reel takes entries 1 to 3, so
    // entry 4 belongs to the top cell of reel 2.
    ASSERT_EQ(settings.dividerY.size(), 19);
    EXPECT_EQ(settings.dividerY[4], settings.Cell(2, 1).y - 6) << "reel by reel, top to bottom";
    EXPECT_EQ(settings.dividerX[3], settings.Cell(3, 1).x - 4);
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.25, 0.75})) << "read as numbers";
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-121, -64}));
    EXPECT_EQ(std::pair(settings.horizontalSymbolScale, settings.verticalSymbolScale), std::pair(1.0, 1.0));
    EXPECT_EQ(std::pair(settings.denomButton->x, settings.denomButton->y), std::pair(1304.0, 819.0));
    EXPECT_FALSE(settings.doubleUpButton->width) << "no size";
    EXPECT_TRUE(settings.symbolOffsets.empty());
}

TEST_F(QIM088Test, TheMultiplierShowsWhileThePistonsStandOpen) {
    struct Case {
        std::string platform;
        double from, until;
    };
    // Times count from the opening, which happens at 10 on the clock. On the prototype the text is
    // absent at 11.35, present at 11.4 and 17.1, and gone at 17.15.
    for (const Case& c : {Case{"PROTOTYPE", 1.4, 7.1}, {"TABLET", 1.4, 7.1}, {"SMARTPHONE", 1.0, 8.1}}) {
        QIM088 fresh(c.platform);
        fresh.testHost.now = 10;
        fresh.Multiplier(6);
        fresh.banners().SetWinBanner(nullptr);
        EXPECT_THAT(fresh.testHost.log.lines, testing::Contains("Main.PlaySound Pistons")) << c.platform;
        EXPECT_TRUE(fresh.TextsAt(10 + c.from - 0.05).empty()) << c.platform;
        EXPECT_THAT(fresh.TextsAt(10 + c.from), testing::ElementsAre("Main.DrawString BannerFont \"6X\" 0 0")) << c.platform;
        EXPECT_EQ(fresh.TextsAt(10 + c.until).size(), 1u) << c.platform;
        EXPECT_TRUE(fresh.TextsAt(10 + c.until + 0.05).empty()) << c.platform;
        EXPECT_TRUE(fresh.pistons().PistonsActive) << "closing until the movie ends";
    }
}

TEST_F(QIM088Test, TheMovieEndingClosesThePistonsAndLetsTheSoundPlayOut) {
    testHost.main.movieFrames = 3;
    Multiplier(4);
    banners().SetWinBanner(nullptr);
    testHost.log.clear();
    // Four draws run past the three frames. The clock reaches only 3, well before the 7.1 at which
    // the text would go, so it is the movie's end that closes the pistons.
    for (int frame = 0; frame < 4; ++frame) testHost.now = frame, banners().Draw();
    EXPECT_FALSE(pistons().PistonsActive);
    EXPECT_EQ(banners().WIN_BANNER_QTY, 0);
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound Pistons").empty());
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.TogglePause Pistons")) << "stood on its first frame";

    testHost.log.clear();
    // The stage's multiplier is still 4, since closing resets the banner's quantity and not the
    // stage's value.
    banners().SetWinBanner(nullptr);
    EXPECT_TRUE(pistons().PistonsActive) << "the next award change opens them again";
}

TEST_F(QIM088Test, WithoutTheMovieThePistonsStillHoldForTheirTimes) {
    testHost.main.movies.clear();
    Multiplier(2);
    banners().SetWinBanner(nullptr);
    // Called for its draw at that time; the returned texts are not checked.
    TextsAt(1);
    EXPECT_FALSE(pistons().ArePistonsOpen()) << "the animate state still waits";
    EXPECT_THAT(TextsAt(1.4), testing::SizeIs(1));
    TextsAt(7.1);
    EXPECT_TRUE(pistons().PistonsActive);
    TextsAt(7.2);
    EXPECT_FALSE(pistons().PistonsActive) << "closed once their times have run";
}

TEST_F(QIM088Test, ASlamOrTheActsEndClosesThePistonsAndCutsTheSound) {
    for (const bool slam : {true, false}) {
        Multiplier(3);
        banners().SetWinBanner(nullptr);
        // Drops the lines logged while opening, so a StopSound found below must come from the
        // closing. Each pass opens the pistons again for the other way of ending.
        testHost.log.clear();
        FinishAct& finishAct = *game.MainUtility->finishAct;
        if (slam)
            finishAct.HandleUserSlam();
        else
            finishAct.DisableWinBanners();
        EXPECT_FALSE(pistons().PistonsActive) << slam;
        EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopSound Pistons")) << slam;
        EXPECT_EQ(banners().WIN_BANNER_QTY, 0) << slam;
    }
}

// Whether the pistons played when the act finisher was asked for the state after the act.
std::optional<bool> activeWhenAsked;

// Stands in for the act finisher's own choice of state; its return value comes back through
// HandleUserSlam, which shows that the hook's answer is used.
std::string RecordThePistons(FinishAct& self) {
    activeWhenAsked = self.game.BannerManager->Ext<Pistons>().PistonsActive;
    return "spin";
}

// The slam closes the pistons before it asks the act finisher for the state after the act.
TEST_F(QIM088Test, TheSlamClosesThePistonsBeforeAskingTheStateAfterTheAct) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.StateAfterPresentation = RecordThePistons;
    Multiplier(3);
    banners().SetWinBanner(nullptr);
    testHost.log.clear();
    EXPECT_EQ(finishAct.HandleUserSlam(), "spin");
    // An empty optional does not equal false, so this also fails if the hook was never called.
    EXPECT_EQ(activeWhenAsked, false);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopSound Pistons"));
}

TEST_F(QIM088Test, WithoutAMultiplierTheBonusBannersGoBackToTheLogo) {
    Multiplier(0, "Bonus");
    // A banner other than the first, held in place, so that both the return to banner 1 and the
    // release can be seen.
    game.BannerManager->currentBanner = 3;
    banners().frozen = true;
    banners().SetWinBanner(nullptr);
    EXPECT_FALSE(pistons().PistonsActive);
    EXPECT_EQ(std::pair(banners().currentBanner, banners().frozen), std::pair(1, false));

    Multiplier(0);
    banners().frozen = true;
    testHost.printed.clear();
    banners().SetWinBanner(nullptr);
    EXPECT_FALSE(banners().frozen) << "the main list has no logo: only the hold goes";
    EXPECT_TRUE(testHost.printed.empty());
}

TEST_F(QIM088Test, TheBannersChangeWithoutClearingTheMultiplier) {
    Multiplier(5);
    banners().SetWinBanner(nullptr);
    // Moves the banner list on while the pistons are open; the multiplier's quantity and type have
    // to survive the change.
    banners().Next();
    EXPECT_EQ(std::pair(banners().WIN_BANNER_QTY, banners().WIN_BANNER_TYPE), std::pair(5, std::string("Multiplier")));
    EXPECT_EQ(banners().currentBanner, 2);
}

TEST_F(QIM088Test, ThePistonsStandClosedOffThePhoneAndAreHiddenOnIt) {
    testHost.main.sprites = {"RTL"};
    TextsAt(0);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie Pistons"), testing::SizeIs(2)) << "drawn, then set up closed once";
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Main.DrawSprite RTL"))) << "the banners beneath";
    TextsAt(1);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie Pistons"), testing::SizeIs(1));

    // Same scene and assets, but on the phone closed pistons are not drawn at all.
    QIM088 phone("SMARTPHONE");
    phone.TextsAt(0);
    EXPECT_TRUE(phone.testHost.log.Starting("Main.DrawMovie Pistons").empty());
}

// Only the main animate state opens the pistons; the bonus win cycle opens them through its banner calls.
TEST_F(QIM088Test, ThePistonsOpenFromTheAnimateStateOfTheMainStageOnly) {
    Multiplier(3, "Bonus");
    EXPECT_FALSE(pistons().ShouldPistonsOpen());
    Multiplier(3);
    EXPECT_TRUE(pistons().ShouldPistonsOpen());
    // The multiplier and stage stay as they were, so only the running pistons can turn the answer
    // to false.
    banners().SetWinBanner(nullptr);
    EXPECT_FALSE(pistons().ShouldPistonsOpen()) << "not while they play";
}

TEST_F(QIM088Test, TheAnimateStateWaitsUntilThePistonsStandOpen) {
    Animate& animate = *game.MainStates.Slot<Animate>("animate");
    Multiplier(2);
    // Raised again before each call, so the result does not depend on whether FinishState leaves
    // the flag set. The first call opens the pistons and stays; at 1.3 they are not yet open, and
    // at 1.4 the state may leave.
    animate.Finished = true;
    EXPECT_EQ(animate.FinishState("animate"), "animate");
    EXPECT_TRUE(pistons().PistonsActive);
    testHost.now = 1.3;
    animate.Finished = true;
    EXPECT_EQ(animate.FinishState("animate"), "animate");
    testHost.now = 1.4;
    animate.Finished = true;
    EXPECT_EQ(animate.FinishState("animate"), "winCycle");

    // Closes the pistons first, so the slam is tested from closed ones: it goes to the win cycle
    // without opening them and waiting again.
    game.MainUtility->finishAct->DisableWinBanners();
    testHost.now = 2;
    animate.Finished = false;
    animate.Slammed = true;
    EXPECT_EQ(animate.FinishState("animate"), "winCycle") << "a slam leaves at once";
}

TEST_F(QIM088Test, TheWinCycleNeverPlaysWinCycleMovies) {
    struct Case {
        int symbol;
        std::set<std::string, std::less<>> movies;
        std::optional<std::string> movie;
    };
    // The bonus type still prefers its Loop movie, but a WinCycle movie is passed over for the
    // bare name, and when it is the only one present there is no movie.
    for (const Case& c : {Case{Variant, {"B1XLoop", "B1X"}, "B1XLoop"},
                          {B1, {"B1WinCycle", "B1"}, "B1"},
                          {M1, {"M1WinCycle", "M1"}, "M1"},
                          {M1, {"M1WinCycle"}, std::nullopt}}) {
        testHost.main.movies = c.movies;
        StageUtility& utility = *game.MainUtility;
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(3, c.symbol));
        EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(1, 1), c.movie) << c.symbol;
    }
}

TEST_F(QIM088Test, NothingOfTheAwardIsDrawnBeneathATransition) {
    game.MainStates.winCycle->TransitionCallback();
    EXPECT_TRUE(testHost.log.lines.empty());
}

TEST(QIM088Phone, TheCelebrationSoundStartsWithEachRunOfItsMovie) {
    QIM088 phone("SMARTPHONE");
    phone.testHost.main.movieFrames = 3;
    for (const std::string_view layer : {"LAYERS.SymbolAnimation_WinCycle", "LAYERS.Celebration"}) phone.game.LYT.Set(layer, Tree("60"));
    phone.game.GameResults["Main"].acts.push_back({});
    for (int reel = 1; reel <= 5; ++reel) phone.game.MainUtility->VisibleSymbols.push_back(List<int>::Filled(3, M1));
    WinCycle& winCycle = *phone.game.MainStates.winCycle;
    // Added to the main stage's assets alone, so the movie has to be drawn from there while its
    // sound is played from the slot's.
    phone.testHost.main.movies.insert(winCycle.CelebrationMovie);
    winCycle.OnStateStart(nullptr);
    phone.testHost.log.clear();
    // Eight calls on a three-frame movie start it at calls 0, 3 and 6, hence three sounds. The log
    // was cleared after the state's start, so only these calls count.
    for (int frame = 0; frame < 8; ++frame) winCycle.DoCelebration();
    EXPECT_THAT(phone.testHost.log.Starting("Slot.PlaySound Celebration"), testing::SizeIs(3));
    EXPECT_TRUE(phone.testHost.log.Starting("Slot.DrawMovie").empty()) << "the stage's movie";
}

TEST_F(QIM088Test, TheIntroSwapsAtOneAndAHalfSecondsAndEndsWithItsMovie) {
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.movieFrames = 30;
    StartIntro(8);
    // The checks at 1.4 and 1.6 bracket the swap at 1.5, and the count of one shows that it is not
    // repeated.
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    RunUntil(3.2);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

TEST_F(QIM088Test, TheBonusTotalIsFullyShownFromNoughtPointSixToFourPointOneSeconds) {
    testHost.slot.fonts.insert("TotalBonusWin");
    // The samples take the start, middle and end of each fade: in from 0.4 to 0.6, with half at
    // 0.5, and out from 4.1 to 4.6, with half at 4.35.
    const std::vector<std::string> alphas = TextAlphas("Mathscreen", {0.4, 0.5, 0.6, 4.1, 4.35, 4.6});
    EXPECT_THAT(alphas, testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 1.00",
                                             "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

}  // namespace
}  // namespace rw::test
