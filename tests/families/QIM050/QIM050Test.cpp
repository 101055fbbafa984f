/*
 * Boots the family's layer on a test host and compares its settings, win movies, award cycle and
 * bonus play with worked numbers. The fixture fills the host's tags and movies first and boots
 * afterwards, so the tests start from a loaded game and then change symbols, flags or results
 * before they call one method. Tests about boot itself or the phone build their own host instead
 * of using the fixture. The last test goes further: a development session plays real rounds from
 * the family's configuration, and its wins are compared with a separate evaluation.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "devhost/Config.h"
#include "devhost/Evaluate.h"
#include "devhost/Session.h"
#include "families/QIM050/QIM050.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM050/StageTags.h"

namespace rw::test {
namespace {

struct QIM050 : LayerGame {
    // The host belongs to the base class, so it already exists when this initialiser runs. Each
    // test gets a newly booted game, and what one test changes never reaches the next.
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        // These tags must come first: the scene below adds to them and replaces
        // SYMBOL_ANIM_SCALE_MAIN/Y, which goes from 1 to 1.5, while the others stay.
        SetStageTags(testHost);
        // DIVIDER/HEIGHT is here to be ignored: the settings are expected to have a divider height
        // of 0. The bezel is twice its source image both ways, 1440 / 720 and 900 / 450, which
        // gives the scale of 2.
        testHost.SetScene({{"SYMBOL_ANIM_SCALE_MAIN/Y", "1.5"},
                           {"DIVIDER/HEIGHT", "7"},
                           {"GAME_BEZEL/X", "5"},
                           {"GAME_BEZEL/Y", "6"},
                           {"GAME_BEZEL/WIDTH", "1440"},
                           {"GAME_BEZEL/HEIGHT", "900"},
                           {"GAME_BEZEL/SRCWIDTH", "720"},
                           {"GAME_BEZEL/SRCHEIGHT", "450"}});
        testHost.tags["LAYERS"].Set("SymbolAnimation_WinCycle", Tree("40"));
        // The two sets differ on purpose. The plain M2, B1 and F5 are only in the shared `slot`
        // set, so a lookup that fell back to it would return a movie where the tests expect none.
        testHost.main.movies = {"M1", "M2Loop", "M3WinCycle", "B1Loop", "B1WinCycle", "F5WinCycle"};
        testHost.slot.movies = {"M1", "M2", "B1", "F5"};
        return Boot({{"families/QIM050"}}, "16X9_4X5_SETTINGS", "16X9_4X5B_SETTINGS");
    }

    // Shows `symbol` on every cell, with the given cells holding the bonus symbol.
    void Show(int symbol, std::vector<std::pair<int, int>> bonus = {}) {
        StageUtility& utility = game.Utility();
        // Rows are appended below, so without this reset a second call would leave the earlier
        // symbols at the front, where the indices still reach them.
        utility.VisibleSymbols = {};
        utility.AnimateMatrix = {};
        for (int reel = 1; reel <= 5; ++reel) {
            utility.VisibleSymbols.push_back(List<int>::Filled(4, symbol));
            utility.AnimateMatrix.push_back(List<bool>::Filled(4, true));
        }
        // The pairs are reel and segment, both counted from 1 as these lists are: {4, 4} is the
        // last cell of the fourth reel.
        for (const auto& [reel, segment] : bonus) utility.VisibleSymbols[reel][segment] = 1;
    }
};

struct QIM050Test : testing::Test, QIM050 {};

TEST_F(QIM050Test, EachStageIsPlacedByItsOwnTagsAndNeitherShrinks) {
    // Copied by value, because publishing the bonus settings changes what `Settings2` gives; a
    // reference would compare the bonus with itself.
    const Settings main = *game.Settings2;
    PublishSettings(game, "Bonus");
    const Settings bonus = *game.Settings2;
    for (const Settings* settings : {&main, &bonus}) {
        EXPECT_EQ(std::pair(settings->screen.width, settings->screen.height), std::pair(1440.0, 900.0));
        EXPECT_EQ(settings->dividerHeight, 0) << "though the shared tag has one";
        EXPECT_EQ(std::pair(settings->transitionOffset.x, settings->transitionOffset.y), std::pair(0.0, -180.0));
        EXPECT_TRUE(settings->animationsLayout);
        EXPECT_FALSE(settings->backgroundClipping);
        EXPECT_EQ(*settings->BonusStageSymbolWidth, 171.0 / 191.0);
        for (const std::string_view stage : {"Main", "Bonus"}) {
            EXPECT_EQ(settings->backgroundOffsets->at(std::string(stage)), (Point{5, 6}));
            EXPECT_EQ(settings->scale->For(stage), (Point{2, 2})) << "the bezel's source image is half its size";
        }
        EXPECT_EQ(settings->Keys.Number("multiplierFlyMovie.extraDelay"), 0.1);
        EXPECT_EQ(std::pair(settings->horizontalAnimationScale, settings->verticalAnimationScale), std::pair(1.0, 1.0))
            << "no animation scales are computed: the movies take symbolAnimationScale";
    }
    EXPECT_EQ(std::pair(main.symbolWidth, main.symbolHeight), std::pair(232.0, 155.0));
    EXPECT_EQ(std::pair(bonus.symbolWidth, bonus.symbolHeight), std::pair(208.0, 138.0));
    EXPECT_EQ(main.symbolAnimationScale, (Point{1, 1.5}));
    EXPECT_EQ(bonus.symbolAnimationScale, (Point{0.9, 0.8}));
    // Full-size cells, one after another with the stage's divider.
    EXPECT_EQ(main.Cell(2, 3).x, 130 + 232 + 10);
    EXPECT_EQ(main.Cell(2, 3).y, 110 + 2 * 155);
    EXPECT_EQ(bonus.Cell(2, 3).x, 180 + 208 + 8);
    EXPECT_EQ(bonus.Cell(2, 3).y, 140 + 2 * 138);
    EXPECT_EQ(bonus.horizontalSymbolScale, 208.0 / 256) << "the reduced factor is not applied";
    EXPECT_EQ(main.dividerX.size(), 5);
    EXPECT_EQ(main.dividerY.size(), 4);

    // Built on the unsuffixed REELS_TOP_LEFT of 100 and 20, not on the main stage's 130 and 110.
    // The terms added are small: 20 / 191 * 5 / 2 is about 0.26 and 17 / 154 * 4 about 0.44.
    EXPECT_EQ(*main.bonusReelStripStart, (Point{100 + (1 - 171.0 / 191.0) * 5 / 2, 20 + (1 - 137.0 / 154.0) * 4}));
    EXPECT_FALSE(bonus.bonusReelStripStart);
    EXPECT_EQ(main.Keys.Number("bonusDividerWidth"), 10.0 * 5 / 6);
    // The main stage expects 10 less across and 5 less down than the MULTIPLIER_TEXT tags of 800
    // and -5; the bonus below takes the tags as they stand.
    EXPECT_EQ(std::pair(main.Keys.Number("mult.x"), main.Keys.Number("mult.y")), std::pair(790.0, -10.0));
    EXPECT_EQ(std::tuple(bonus.Keys.Number("mult.x"), bonus.Keys.Number("mult.y"), bonus.Keys.Number("mult.scale")),
              std::tuple(800.0, -5.0, 1.25));
    EXPECT_EQ(std::pair(bonus.Keys.Number("multFlyPos.x"), bonus.Keys.Number("multFlyPos.y")), std::pair(750.0, 12.0));
}

TEST(QIM050Boot, TheHostsComponentsAreRegisteredInOrderAndTheBonusKeepsTheirMembers) {
    LayerGame test;
    const std::unique_ptr<Game> game =
        host::LoadGame(test.testHost.host, {.layers = {{"common"}, {"families/QIM050"}}, .settingsModule = "16X10_4X5_SETTINGS"});
    // The whole list is compared, so a changed order or an additional component fails as well as a
    // missing one.
    EXPECT_EQ(test.testHost.log.Starting("AddPresentationComponent"),
              (std::vector<std::string>{"AddPresentationComponent LockingWildPC", "AddPresentationComponent BonusMulPC"}));
    const QIM050Bonus& bonus = game->BonusUtility->Ext<QIM050Bonus>();
    EXPECT_TRUE(bonus.WildMatrix.empty());
    EXPECT_FALSE(bonus.skipWinCycle);
}

// Symbols: 0 WW, 1 B1 (the bonus symbol), 2 M1, 3 M2, 4 M3, 5 F5; the stage's movies only, never the shared ones.
TEST_F(QIM050Test, TheWinMovieIsTheSymbolsPlainOneAndTheBonusSymbolsLoop) {
    // `loop` goes into the settings, `useLoopMovie` is what the cycle's hook answers, and an empty
    // `movie` means that the cell gets none.
    struct Case {
        int symbol;
        bool loop, useLoopMovie;
        std::optional<std::string> movie;
    };
    // Symbol 3 has only M2Loop on the stage, so it gets a movie just when the hook asks for loops.
    // Symbol 1 gets its loop without being asked, but loses it when the settings loop animations.
    // Symbol 2 has no loop movie and keeps M1 even with both flags on.
    for (const Case& test : std::vector<Case>{{2, false, false, "M1"},
                                              {4, false, false, std::nullopt},  // only "M3WinCycle"
                                              {1, false, false, "B1Loop"},
                                              {3, false, true, "M2Loop"},
                                              {3, false, false, std::nullopt},
                                              {5, false, false, std::nullopt},
                                              {1, true, false, std::nullopt},  // "B1" is shared only
                                              {2, true, true, "M1"}}) {
        // The hook belongs to each cycle, so it is set on both; the symbols and the settings are
        // shared by the two.
        for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
            Show(test.symbol);
            game.Settings2->animationsLoop = test.loop;
            if (test.useLoopMovie)
                winCycle->UseLoopMovie = [](WinCycle&) { return true; };
            else
                winCycle->UseLoopMovie = [](WinCycle&) { return false; };
            EXPECT_EQ(winCycle->GetMovieForPosition(2, 2), test.movie) << test.symbol << " " << test.loop;
        }
    }
    // With its loop gone the bonus symbol falls back to its WinCycle movie, which the M3 and F5
    // cases above show other symbols do not.
    testHost.main.movies.erase("B1Loop");
    Show(1);
    // The last case left this on, and with it on the bonus symbol gets no movie. The hook still
    // answers true from that case.
    game.Settings2->animationsLoop = false;
    EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(1, 1), "B1WinCycle");
}

// The development platform gives its win cycles the cabinet celebration; the phones keep the family's.
TEST(QIM050Phone, TheWinCyclesCelebrateWithCoins) {
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    // Win movies keep the game from being treated as the reduced one, and they must be there
    // before the boot.
    test.testHost.slot.movies.insert("B1");
    Game& game = test.Boot({{"families/QIM050"}}, "16X10_4X5_SETTINGS");
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Coins");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Coins");
}

TEST_F(QIM050Test, TheBonusWinCycleStartsWithTheBonusSymbolsStill) {
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts.push_back({.win = 100, .awards = {{.win = 100, .type = 2, .paylines = {1}}}});
    game.Utility().CurrentAct = 1;
    Show(2, {{1, 2}, {4, 4}});
    // Every cell starts marked, here and in the matrix that `Show` fills, so a cleared mark can
    // only come from the state's start.
    for (List<SymbolCell>& reel : game.Utility().SymbolAttr())
        for (SymbolCell& cell : reel) cell.animatedWin = true;
    game.BonusStates.winCycle->OnStateStart(nullptr);
    const StageUtility& utility = game.Utility();
    Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment) {
            const bool bonus = (reel == 1 && segment == 2) || (reel == 4 && segment == 4);
            EXPECT_EQ(utility.AnimateMatrix[reel][segment], !bonus) << reel << segment;
            EXPECT_EQ(cells[reel][segment].animatedWin, !bonus) << reel << segment;
        }
}

// Every frame, whatever the layout says of continuous animation; a zoomed cycle draws its own.
TEST_F(QIM050Test, TheMarkedWinsOfTheFreeGamesMoveEveryFrameUnlessTheCycleZooms) {
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts.push_back({.win = 100, .awards = {{.win = 100, .type = 2, .paylines = {1}}}});
    game.Utility().CurrentAct = 1;
    game.Utility().CurrentAward = 1;
    Show(2);
    WinCycle& winCycle = *game.BonusStates.winCycle;
    // Switched off so that the pass expected below cannot be owed to this flag.
    winCycle.ContinuousAnimation = false;
    // A null award stands for the pass over all marked cells. Calls for a single award print
    // nothing and so stay out of the count.
    winCycle.DoContinuousAnimation = [](WinCycle& self, const host::Award* award) {
        if (!award) self.game.Print("every marked cell");
    };
    for (const bool zoom : {false, true}) {
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", zoom);
        // Cleared on each turn so that the count covers one `exec` alone.
        testHost.printed.clear();
        winCycle.exec();
        EXPECT_EQ(std::count(testHost.printed.begin(), testHost.printed.end(), "every marked cell"), zoom ? 0 : 1) << zoom;
    }
}

TEST_F(QIM050Test, TheCycleHasShownItsAwardsOnceItComesToTheBonusSymbols) {
    game.Stage = game.BonusStage;
    Show(2);
    // The second award, of type 1, has no paylines: it is the bonus symbols' own, and moving on to
    // it must set the flag.
    game.GameResults["Bonus"].acts.push_back({.win = 300, .awards = {{.win = 100, .type = 2, .paylines = {1}}, {.win = 200, .type = 1}}});
    StageUtility& utility = game.Utility();
    utility.CurrentAct = 1;
    utility.CurrentAward = 1;
    utility.allAwardsShown = false;
    WinCycle& winCycle = *game.BonusStates.winCycle;
    host::Award* shown = (*winCycle.CycleAward)(winCycle);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, 1);
    EXPECT_TRUE(utility.allAwardsShown);

    // Again the second award is the last, but now of type 3. The flag stays off, so it is the
    // award's type and not the end of the list that sets it.
    game.GameResults["Bonus"].acts[1].awards = {{.win = 100, .type = 2, .paylines = {1}}, {.win = 200, .type = 3, .paylines = {2}}};
    utility.CurrentAward = 1;
    utility.allAwardsShown = false;
    shown = (*winCycle.CycleAward)(winCycle);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, 3);
    EXPECT_FALSE(utility.allAwardsShown);
}

// The host answers the components: a wild of a free game stays for the rest of the bonus, and each free game that wins
// raises the multiplier of the next.
TEST(QIM050Host, TheFreeGamesPayThroughLockedWildsAndTheGrowingMultiplier) {
    const dev::Config config = dev::LoadConfig("family-QIM050", dev::DefaultConfigFolder());
    // The same stops are written out again for the evaluation below, so a changed configuration
    // ends the test here instead of giving a misleading comparison.
    ASSERT_EQ(config.FindGaffe("locked-wild")->bonusStops[1], (std::vector<int>{6, 1, 1, 6, 6}));
    dev::Session session(config, "PROTOTYPE/VRX", 1);
    session.Boot();
    dev::DevHost& host = session.host;
    // Armed before the main game, whose result has to lead to the bonus; the free games then
    // follow from the same gaffe.
    host.ArmGaffe("locked-wild");
    host.DoGame("Main");
    session.Step();
    ASSERT_EQ(session.game->GameResults["Main"].acts[1].nextStageKey, "Bonus");
    host.SwapStages();
    std::vector<Money> wins;
    for (int game = 0; game < 3; ++game) {
        ASSERT_TRUE(host.DoGame("Bonus"));
        session.Step();
        wins.push_back(session.game->GameResults["Bonus"].win);
    }
    // The yardstick: these stops evaluated by themselves, with no wild carried over from an
    // earlier free game.
    const host::Act plain = dev::Evaluate(config.maths, "Bonus", {6, 1, 1, 6, 6}, host.RoundBet(), host.GetActivePaylines());
    // A first game without a win leaves the multiplier alone, so what `wins[1]` has above the
    // plain win is owed to the wild. That game wins, and the third pays double.
    EXPECT_EQ(wins[0], 0);
    EXPECT_GT(wins[1], plain.win) << "the wild of reel 1 stands in";
    EXPECT_EQ(wins[2], wins[1] * Money(2)) << "one free game won before it";
}

}  // namespace
}  // namespace rw::test
