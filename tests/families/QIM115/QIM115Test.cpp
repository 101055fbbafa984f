/*
 * Boots a game from the respin layer and this family's layer on a test host and checks settings,
 * banner lists, win-cycle movies, the phone's messages and background, and the timing of
 * transitions. A test prepares the host's movies, sprites or clock, calls a game member or runs
 * time forward, then reads the host's log or its record of drawn movies. Platform and scene values
 * are set before the boot; movies and sprites can change afterwards.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM115/QIM115.h"
#include "tests/common/LayerTest.h"
#include "tests/features/RESPINS/FadeInScenes.h"

namespace rw::test {
namespace {

// The expected art does not follow the numbers: symbol 8 plays "B1", while Bonus, symbol 1, can
// play "B1Loop" as well.
constexpr int Bonus = 1, M1 = 2, B1Art = 8;

// The LayerGame base is complete before the initialiser of game runs, so BootWithScenes can use
// testHost there; game itself is not bound yet and must not be touched inside it.
struct QIM115 : LayerGame {
    explicit QIM115(bool phone = false) : game(BootWithScenes(phone)) {}
    Game& game;

    Game& BootWithScenes(bool phone) {
        if (phone) testHost.platform = "SMARTPHONE", testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL_ANIM_SCALE/X", "0.5"}, {"SYMBOL_ANIM_SCALE/Y", "0.75"}});
        SetFadeInRespinScenes(testHost);
        return Boot({{"features/RESPINS"}, {"families/QIM115"}});
    }

    // With all 15 cells alike, a test can ask for any cell. Assigning through Grid<int>& replaces
    // the cells alone.
    void Show(int symbol) { static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, symbol)); }
};

// GoogleTest builds a new fixture for each test, so settings, layout values and replaced members
// changed in one test do not reach the next.
struct QIM115Test : testing::Test, QIM115 {};

host::Award LineAward(List<int> paylines) {
    host::Award award;
    award.win = 100;
    award.type = M1;
    award.paylines = std::move(paylines);
    return award;
}

TEST_F(QIM115Test, TheSettingsAreTheTemplatesWithTheFamilysArtAndTheRespinPoints) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(236, 188));
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(236, 188));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{0.5, 0.75})) << "real values";
    const auto point = [](const std::optional<PanelPoint>& p) { return std::tuple(p->x, p->y, p->z.value_or(-1)); };
    EXPECT_EQ(point(settings.respinPosition), std::tuple(10, 20, 65));
    EXPECT_EQ(point(settings.respinPulse), std::tuple(520, 40, 75));
    EXPECT_EQ(point(settings.respinBanner), std::tuple(530, 30, 74));
    EXPECT_EQ(point(settings.respinFont), std::tuple(720, 60, 76));
    ASSERT_TRUE(settings.banner) << "the template's";
    EXPECT_EQ(std::pair(settings.banner->x, settings.banner->y), std::pair(200.0, 0.0));
}

TEST_F(QIM115Test, TheBannerLists) {
    std::vector<std::string> main, bonus;
    // A disabled entry gets " off" after its tag, so one list comparison covers content, order and
    // the enabled flag: a disabled VorpelBanner becomes "VorpelBanner off".
    for (const Banner& entry : game.BannerManager->MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : game.BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, testing::ElementsAre("LogoBanner", "Banner03", "3InitiatesBanner", "FGStartsBanner", "FGAwardedBanner off",
                                           "VorpelBanner off"));
    EXPECT_THAT(bonus, testing::ElementsAre("LogoBanner", "BiggerWins", "Banner03", "WinScatterAwards"));
}

TEST_F(QIM115Test, AWinningCellPlaysItsPlainMovieSymbolEightPlaysB1AndTheEarlierMembersAreKept) {
    struct Case {
        int symbol;
        std::set<std::string, std::less<>> movies;
        bool loop;
        std::optional<std::string> movie;
    };
    // Symbol 8 gives "B1" even when the host has no movies, whereas M1 needs its plain movie and
    // gets nothing from "M1WinCycle" alone. The bonus symbol takes "B1Loop" while animationsLoop
    // is off, and "B1" once it is on or when no loop movie exists.
    const Case cases[] = {
        {B1Art, {}, false, "B1"},
        {M1, {"M1", "M1WinCycle"}, false, "M1"},
        {M1, {"M1WinCycle"}, false, std::nullopt},
        {Bonus, {"B1Loop", "B1"}, false, "B1Loop"},
        {Bonus, {"B1", "B1WinCycle"}, false, "B1"},
        {Bonus, {"B1Loop", "B1"}, true, "B1"},
    };
    WinCycle& winCycle = *game.MainStates.winCycle;
    for (const Case& c : cases) {
        testHost.main.movies = c.movies;
        game.Settings2->animationsLoop = c.loop;
        Show(c.symbol);
        EXPECT_EQ(winCycle.GetMovieForPosition(3, 2), c.movie) << c.symbol << " " << c.loop;
    }
    // The stored members are the framework's: its own rule, where a bonus symbol without a loop plays "<name>WinCycle".
    game.Settings2->animationsLoop = false;
    // The same movies and symbol gave "B1" in the fifth case above; the stored rule answers
    // "B1WinCycle", which proves that the two functions differ.
    testHost.main.movies = {"B1", "B1WinCycle"};
    Show(Bonus);
    const PlainWinCycle& stored = game.BonusStates.winCycle->Ext<PlainWinCycle>();
    ASSERT_TRUE(stored.common_GetMovieForPosition && stored.common_DrawSymbolMovieAtPosition) << "the bonus copy carries them";
    EXPECT_EQ(winCycle.Ext<PlainWinCycle>().common_GetMovieForPosition(3, 2), "B1WinCycle");
}

// The movie is queued for rewinding once it stops playing, the bonus symbol's too; without one the sprite is drawn.
TEST_F(QIM115Test, ACellsMovieLoopsAndFallsBackToTheSprite) {
    // Zoom is off so that the movie lands on the SymbolAnimation layer itself; zoomed ones go one
    // layer higher.
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    Show(M1);
    WinCycle& winCycle = *game.MainStates.winCycle;
    testHost.main.movies = {"B1"};
    testHost.main.sprites = {"M1"};
    // Two frames make the first draw leave the movie playing and the second finish it, so "B1"
    // joins MoviesToRewind between the two checks.
    testHost.main.movieFrames = 2;
    winCycle.DrawSymbolMovieAtPosition(1, 1, "B1", std::nullopt);
    EXPECT_FALSE(winCycle.MoviesToRewind.contains("B1"));
    winCycle.DrawSymbolMovieAtPosition(1, 1, "B1", std::nullopt);
    EXPECT_TRUE(winCycle.MoviesToRewind.contains("B1"));
    EXPECT_EQ(testHost.main.movieDrawn.at("B1").layer, game.Layer("SymbolAnimation"));
    winCycle.DrawSymbolMovieAtPosition(1, 1, "M1", std::nullopt);
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite"), testing::Contains(testing::StartsWith("Main.DrawSprite M1 ")));
}

TEST_F(QIM115Test, ZoomedMoviesDrawOneLayerAboveTheSymbolsEvenUnderATransition) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.GetScale = [](WinCycle&, std::optional<std::string_view>) { return host::Point{1.25, 9}; };
    winCycle.GetOffset = [](WinCycle&, int, int, double, double, std::optional<std::string_view>) { return host::Point{-7, -9}; };
    Show(M1);
    testHost.main.movies = {"M1"};
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    winCycle.DrawSymbolMovieAtPosition(1, 1, "M1", std::nullopt);
    // Copied by value: the second draw is recorded under the same name, and a reference would
    // compare the zoomed draw with itself.
    const host::MovieDraw plain = testHost.main.movieDrawn.at("M1");
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", "TRUE");
    game.TransitionPlaying = true;
    winCycle.DrawSymbolMovieAtPosition(1, 1, "M1", std::nullopt);
    const host::MovieDraw& zoomed = testHost.main.movieDrawn.at("M1");
    EXPECT_EQ(zoomed.layer, game.Layer("SymbolAnimation") + 1);
    EXPECT_DOUBLE_EQ(zoomed.scaleX, 1.25 * plain.scaleX);
    EXPECT_DOUBLE_EQ(zoomed.scaleY, 1.25 * plain.scaleY) << "the x scale on both axes";
}

TEST(QIM115Phone, TheLeftMessageNamesLinesWithAScatterAwardWhateverItPaid) {
    struct Case {
        List<host::Award> awards;
        Money win;
        std::string left;
        std::string lines;
    };
    host::Award scatter;
    scatter.type = Bonus;
    const Case cases[] = {
        {{LineAward({1}), LineAward({3}), scatter}, 200, "InGame.WinScatterAndLines", "2"},
        {{LineAward({1, 2})}, 200, "InGame.WinLine", "2"},
        // Line 5 is not active: not counted, and no scatter award either.
        {{LineAward({1}), LineAward({5})}, 200, "InGame.WinLine", "1"},
        {{LineAward({5})}, 100, "InGame.WinScatterNoPayout", ""},
        {{scatter}, 0, "InGame.Stale", ""},
    };
    for (const Case& c : cases) {
        // A new phone for each case keeps messages, results and the log of one case out of the
        // next.
        QIM115 phone(true);
        Game& game = phone.game;
        game.GameResults["Main"].acts = {host::Act{.win = c.win, .awards = c.awards}};
        // A leftover text shows whether ShowLines writes: the centre must be cleared in every
        // case, even where the left text is kept.
        game.MainUtility->messages.left.text = "InGame.Stale";
        game.MainUtility->messages.center.text = "InGame.Stale";
        game.SystemText->Update->ShowLines();
        EXPECT_EQ(game.MainUtility->messages.left.text, c.left) << c.left;
        EXPECT_EQ(game.MainUtility->messages.center.text, "");
        if (!c.lines.empty()) {
            EXPECT_THAT(phone.testHost.log.lines, testing::Contains("Main.SetVarValue WINLINES " + c.lines));
        }
    }
}

TEST(QIM115Phone, TheBackgroundPrefersTheSpriteThenLoopsTheMovieAndTheBezelFollows) {
    QIM115 phone(true);
    Game& game = phone.game;
    TestScreen& main = phone.testHost.main;
    main.sprites = {"Background", "Bezel"};
    main.movies = {"Background"};
    // With a single frame the first draw already ends the movie, so the rewind appears in the same
    // call's log.
    main.movieFrames = 1;
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_THAT(phone.testHost.log.lines,
                testing::ElementsAre(testing::StartsWith("Main.DrawSprite Background"), testing::StartsWith("Main.DrawSprite Bezel")));
    phone.testHost.log.clear();
    main.sprites = {"Bezel"};
    game.Platform->UI->DrawAppBackground(7);
    EXPECT_THAT(phone.testHost.log.lines, testing::ElementsAre("Main.DrawMovie Background", "Main.RewindMovie Background",
                                                               testing::StartsWith("Main.DrawSprite Bezel")));
    EXPECT_EQ(main.movieDrawn.at("Background").layer, game.Layer("Background")) << "no layer of the caller's";
}

TEST_F(QIM115Test, TheLookupIsTheFrameworksTableAndTheIntroSwapsAtOneAndAHalfSeconds) {
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
    EXPECT_EQ(game.TransitionLookup("Main", "Main"), "");

    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.sounds.insert("TransitionIntro");
    // The sound would last 10 s, longer than the 4.5 s that the test runs, so the StopVoice in the
    // log cannot come from the sound running out.
    testHost.slot.soundDurations["TransitionIntro"] = 10;
    testHost.slot.movieFrames = 40;
    StartIntro(8);
    // Times on either side of 1.5 s pin the swap down to a window of 0.2 s, and the count at 1.6 s
    // rules out a double swap.
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    RunUntil(4.5);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
    EXPECT_THAT(testHost.log.Starting("Slot.StopVoice"), testing::SizeIs(1)) << "a plain sound stops with it";
}

TEST_F(QIM115Test, TheBonusTotalFadesInFromPointEightToOneAndAHalfAndOutFromThreePointNineToFourPointThree) {
    testHost.slot.fonts.insert("TotalBonusWin");
    // Checked at the ends and midpoints: 1.15 is halfway through the 0.7 s fade-in, (1.15 − 0.8) /
    // 0.7 = 0.5, and 4.1 is halfway through the 0.4 s fade-out from 3.9.
    EXPECT_THAT(TextAlphas("Mathscreen", {0.7, 1.15, 1.5, 3.9, 4.1, 4.3}),
                testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 1.00",
                                     "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

}  // namespace
}  // namespace rw::test
