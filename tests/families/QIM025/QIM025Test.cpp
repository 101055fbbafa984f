/*
 * Checks this family, booted on top of the stacks feature, from the placement of its movies to the
 * order of its awards, its intro, its lines banner and its animate and win cycle states. The host
 * is described completely before the boot, with the platform chosen by a constructor argument.
 * Show then sets up a screen by making a stage current, filling its symbols, marking the winning
 * cells and providing an act. Most tests go on to call a state or utility directly and judge it by
 * its return value or by the host's log. The last one plays a whole round from a pack instead.
 */
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM025/QIM025.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Indexes into the symbolNames list that BootWith gives the host. Reordering that list without
// changing these would make the tests show other symbols.
constexpr int WW = 0, M1 = 2, F5 = 6, BO = 11;

struct QIM025 : LayerGame {
    explicit QIM025(std::string platform = "PROTOTYPE") : game(BootWith(std::move(platform))) {}
    Game& game;

    // Everything the host reports, from the platform to the scene, is set before Boot is called,
    // since the game reads it while booting. The subdirectory is set only for a platform other
    // than the default one.
    Game& BootWith(std::string platform) {
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.reels = 6;
        testHost.rows = 4;
        testHost.symbolCount = 12;
        // Twelve names for a symbolCount of 12; a symbol's number is its place in this list,
        // counted from 0.
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "M4", "F5", "F6", "F7", "F8", "F9", "BO"};
        testHost.SetScene({{"SYMBOL/WIDTH", "192"},
                           {"SYMBOL/HEIGHT", "166"},
                           {"REELS_TOP_LEFT/X", "150"},
                           {"REELS_TOP_LEFT/Y", "90"},
                           {"SYMBOL_ANIM_OFFSET/X", "-4"},
                           {"SYMBOL_ANIM_OFFSET/Y", "-6"},
                           {"SYMBOL_ANIM_SCALE/X", "0.75"},
                           {"SYMBOL_ANIM_SCALE/Y", "0.75"},
                           {"EWLOOP_MOVIE.OFFSET/X", "10"},
                           {"EWLOOP_MOVIE.OFFSET/Y", "-20"},
                           {"EWLOOP_MOVIE.SCALE/X", "1.5"},
                           {"EWLOOP_MOVIE.SCALE/Y", "1.5"},
                           {"EWMOVE_MOVIE.SCALE/X", "2"},
                           {"INTRO_TRANSITION_TEXT/X", "700"},
                           {"CELEBRATION_MOVIE/ASSET", "Coins"}});
        testHost.tags["LAYERS"].Set("SymbolAnimation_WinCycle", Tree("40"));
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        return Boot({{"features/STACKS"}, {"families/QIM025"}}, "16X10_4X6_SETTINGS");
    }

    // The stage shows `symbol` on every cell, and the listed cells animate wins.
    void Show(std::string_view stage, int symbol, std::vector<std::tuple<int, int, int>> cells = {}) {
        // Any name other than "Bonus" selects the main stage. This comes first because Utility()
        // takes no argument and answers for the current stage.
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        StageUtility& utility = game.Utility();
        // The loop below appends reels, so both grids are emptied first. Otherwise a second Show
        // in the same test would leave twelve reels, with the old symbols in front.
        utility.VisibleSymbols = {};
        utility.AnimateMatrix = {};
        for (int reel = 1; reel <= 6; ++reel) {
            utility.VisibleSymbols.push_back(List<int>::Filled(4, symbol));
            utility.AnimateMatrix.push_back(List<bool>::Filled(4, false));
        }
        // The single cells are overwritten before the attributes are built, so that the attributes
        // describe the final symbols. The win flags are set on the built attributes and therefore
        // need a second loop.
        for (const auto& [reel, segment, shown] : cells) utility.VisibleSymbols[reel][segment] = shown;
        utility.BuildSymbolAttr();
        for (const auto& [reel, segment, shown] : cells) {
            utility.SymbolAttr()[reel][segment].animatedWin = true;
            utility.AnimateMatrix[reel][segment] = true;
        }
        // An act is added only when the stage has none. A repeated Show thus keeps the earlier act
        // with its awards, and tests that depend on the awards assign them again afterwards.
        if (game.GameResults[std::string(stage)].acts.empty()) game.GameResults[std::string(stage)].acts.push_back({});
        // Lists count from 1, so this is the first act.
        utility.CurrentAct = 1;
    }
};

struct QIM025Test : testing::Test, QIM025 {};

TEST_F(QIM025Test, TheSettingsPlaceTheReelsAndTheMoviesFromTheLayout) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.reelStripStart, (Point{150, 90}));
    // The transitions are offset by the same point at which the reels start.
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(150.0, 90.0));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-4, -6}));
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_EQ(settings.groupedPaylines, true);
    EXPECT_FALSE(settings.banner);
    EXPECT_EQ(std::tuple(settings.creditsSummary->x, settings.creditsSummary->y, *settings.creditsSummary->z), std::tuple(730, 380, 6));
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    const QIM025Settings& family = game.Settings2->Ext<QIM025Settings>();
    EXPECT_EQ(family.EWLoopMovie.offset, (Point{10, -20}));
    EXPECT_EQ(family.EWmoveMovie.scale.x, 2);
    EXPECT_EQ(family.transitionTotalSpins.x, 700);
    // The scene gives no divider, so the sixth reel starts five symbol widths after the first, at
    // 150 + 960 = 1110.
    EXPECT_EQ(settings.Cell(6, 4).x, 150 + 5 * 192);
}

// The loop stands at the common point of a symbol without an offset of its own, moved by its layout entry, and scaled on top.
TEST_F(QIM025Test, TheExpandedWildsLoopIsPlacedByItsOwnEntryAndOtherMoviesAsEver) {
    Show("Bonus", BO);
    testHost.bonus.movies = {"EWLoop", "BO"};
    // The cell shows BO, so this offset of 50 must move the BO movie but not the loop drawn on the
    // same cell.
    game.Settings2->symbolOffsets["BO"] = {Point{}, Point{50, 50}};
    game.Symbol->Animate(2, 3, "EWLoop", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    game.Symbol->Animate(2, 3, "BO", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const CellPoint& cell = game.Settings2->Cell(2, 3);
    const host::MovieDraw& loop = testHost.bonus.movieDrawn.at("EWLoop");
    // Reel 2 starts at 150 + 192 = 342, so the loop stands at 342 - 4 + 10 = 348. The symbol's own
    // movie stands at 342 - 4 + 50 = 388.
    EXPECT_EQ(std::pair(loop.x, loop.y), std::pair(cell.x - 4 + 10, cell.y - 6 - 20));
    // The loop's entry multiplies the common scale instead of replacing it: 0.75 * 1.5 = 1.125.
    EXPECT_EQ(std::pair(loop.scaleX, loop.scaleY), std::pair(0.75 * 1.5, 0.75 * 1.5));
    const host::MovieDraw& own = testHost.bonus.movieDrawn.at("BO");
    EXPECT_EQ(std::pair(own.x, own.y), std::pair(cell.x - 4 + 50, cell.y - 6 + 50));
    EXPECT_EQ(own.scaleX, 0.75);
    // The stage's own assets, even where the shared ones would serve.
    testHost.bonus.movies.clear();
    testHost.slot.movies.insert("EWLoop");
    EXPECT_FALSE(game.Symbol->Animate(2, 3, "EWLoop", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
}

// Awards sort as the framework's do (scatters first, then by win); a trigger's are then shown last first.
TEST_F(QIM025Test, ATriggersAwardsArePresentedLastFirst) {
    for (const bool trigger : {true, false}) {
        Show("Main", F5);
        host::Act& act = game.CurrentAct();
        act.nextStageKey = trigger ? std::optional<std::string>("Bonus") : std::nullopt;
        act.awards = {
            {.win = 30, .type = M1, .paylines = {2}}, {.win = 50, .type = M1, .paylines = {1}}, {.win = 10, .type = 3, .paylines = {3}}};
        // A copy is sorted before the parse runs, because the parse reorders the act's own list in
        // place.
        List<host::Award> sorted = act.awards;
        SortInPresentationOrder(*game.MainUtility->parseAwards, sorted);
        (*game.MainUtility->parseAwards)();
        // The three wins differ, so comparing the amounts is enough to compare the order of the
        // awards.
        std::vector<Money> order, expected;
        for (const host::Award& award : act.awards) order.push_back(award.win);
        for (const host::Award& award : sorted) expected.push_back(award.win);
        // Rotates by one place and does not reverse: a, b, c becomes c, a, b. Only the last award
        // moves to the front, and the others keep their order.
        if (trigger) std::rotate(expected.begin(), std::prev(expected.end()), expected.end());
        EXPECT_EQ(order, expected) << trigger;
    }
    Show("Main", F5);
    // Show has kept the act of the loop above, so its awards are cleared here. Without awards the
    // parse answers "invalid".
    game.CurrentAct().awards = {};
    EXPECT_EQ((*game.MainUtility->parseAwards)(), "invalid");
}

// The parse leaves the award index where the spin left it: the decision reads the award there, and past the awards, where an
// earlier act's cut-short win cycle may leave it, finds no bonus award.
TEST_F(QIM025Test, TheDecisionReadsTheAwardAtTheIndexTheSpinLeft) {
    constexpr int B1 = 1;
    // With two awards, 1 and 2 are valid places, counted from 1, and 7 lies past the end.
    for (const int index : {1, 2, 7}) {
        Show("Main", F5);
        host::Act& act = game.CurrentAct();
        act.awards = {{.win = 5, .type = M1, .paylines = {1}}, {.win = 5, .type = B1}};
        List<host::Award> sorted = act.awards;
        SortInPresentationOrder(*game.MainUtility->parseAwards, sorted);
        // Set after Show and just before the parse, which must use this index as it finds it.
        game.Utility().CurrentAward = index;
        // The expectation is read from the sorted copy. With the scatter sorted first, only index
        // 1 leads to "animate". The size is compared first so that index 7 never reaches the list.
        const bool bonusThere = index <= sorted.size() && sorted[index].type == B1;
        EXPECT_EQ((*game.MainUtility->parseAwards)() == "animate", bonusThere) << index;
    }
}

TEST_F(QIM025Test, TheFreeSpinsRestOnTheSymbolsTheReelsShowNow) {
    for (const std::string_view stage : {"Main", "Bonus"}) {
        Show(stage, F5);
        // Only the name in the attribute changes, while the visible symbol remains F5. The two
        // sources now disagree, and the answer shows which of them was read: the attribute in the
        // main stage, the visible symbol in the free spins.
        game.Utility().SymbolAttr()[3][2].name = "M1";
        EXPECT_EQ(game.MainUtility->DrawSymbols->GetSpriteForSegment(3, 2), stage == "Main" ? "M1" : "F5") << stage;
    }
}

TEST_F(QIM025Test, TheIntroShowsTheSpinsWonAsItStartedAndSwapsAtOneAndAHalfSeconds) {
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.fonts.insert("FreeSpinNo");
    testHost.slot.movieFrames = 30;
    StartIntro(15);
    RunUntil(0.5);
    // Changes the act while the intro is running. The text and BonusSpins must stay at 15, which
    // shows that the count was taken at the start and is not read again in each frame.
    game.GameResults["Main"].acts[1].nextStageSpins = 3;
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    const std::vector<std::string> texts = testHost.log.Starting("Slot.DrawString FreeSpinNo");
    ASSERT_FALSE(texts.empty());
    // Both searches give the same position only if the first quoted text of the line is "15". If
    // it is missing, the first search finds nothing and the check fails.
    EXPECT_EQ(texts.back().find("\"15\""), texts.back().find('"')) << texts.back();
    EXPECT_EQ(game.TransitionStates["TransitionIntro"]->Ext<QIM025Intro>().BonusSpins, 15);
}

// The host names a level's lines by its index from 0, and bet level 1 is index 0.
TEST_F(QIM025Test, TheLinesBannerShowsTheLinesOfTheBetLevel) {
    BannerManager& banners = *game.BannerManager;
    testHost.main.fonts.insert("Banner");
    // The answers differ between neighbouring indexes, so a lookup that forgot to subtract one
    // would show 9 at bet level 1 instead of 20.
    game.MainStage->GetLinesInBetLevel = [](GameStage&, int index) { return index == 0 ? 20 : index == 1 ? 9 : 0; };
    banners.currentBanner = 1;
    for (const auto& [level, shown] : std::vector<std::pair<int, std::string>>{{1, "20"}, {2, "9"}}) {
        testHost.betLevel = level;
        testHost.log.clear();
        banners.Draw();
        EXPECT_EQ(testHost.log.Starting("Main.DrawString Banner"),
                  (std::vector<std::string>{Cat("Main.DrawString Banner \"", shown, "\" 0 0")}))
            << "bet level " << level;
    }
    banners.currentBanner = 2;
    testHost.log.clear();
    banners.Draw();
    EXPECT_TRUE(testHost.log.Starting("Main.DrawString Banner").empty()) << "over the awarded banner";
}

// The development platform's animation of the free spins: how long each visit lasts, by the movies it draws.
TEST_F(QIM025Test, TheLoopPlaysOnceAloneAndAgainUntilAnotherMovieHasEnded) {
    struct Case {
        std::vector<std::tuple<int, int, int>> cells;
        int frames;
    };
    testHost.bonus.movies = {"EWLoop", "M1"};
    // The host's movies last three frames; the loop of reel 1 is looked at before the movie of reel 2 in each frame.
    for (const Case& test : std::vector<Case>{{{{2, 1, BO}}, 3}, {{{1, 1, BO}, {2, 1, M1}}, 6}}) {
        Show("Bonus", F5, test.cells);
        // Both cases use the same game, so the host's count of draws and the state's flags are put
        // back before each of them.
        testHost.bonus.movieDraws.clear();
        Animate& animate = *game.BonusStates.Slot<Animate>("animate");
        animate.Finished = animate.Slammed = false;
        int frames = 0;
        Ref<State> next;
        do {
            next = animate.exec();
            ++frames;
        } while (next->Name == "animate" && frames < 20);
        EXPECT_EQ(frames, test.frames) << test.cells.size();
        EXPECT_EQ(next->Name, "winCycle");
        EXPECT_FALSE(animate.Ext<QIM025Animate>().anyOtherMovie) << "cleared as the state finishes";
    }
}

TEST_F(QIM025Test, ASlamStopsTheSymbolSoundsAndTheAnimationChoosesThePreShowForLines) {
    testHost.bonus.movies = {"M1"};
    testHost.SetScene({{"PRESENTATION.PRESHOW/SHOW", "TRUE"}});
    Show("Bonus", F5, {{1, 1, M1}});
    game.CurrentAct().awards = {{.win = 10, .type = M1, .paylines = {1}}};
    Animate& animate = *game.BonusStates.Slot<Animate>("animate");
    animate.Finished = false;
    // The movie has not finished, yet a slammed state moves on at the first call.
    animate.Slammed = true;
    EXPECT_EQ(animate.exec()->Name, "preShow");
    EXPECT_FALSE(testHost.log.Starting("Bonus.StopSound M1").empty());
    // F5 does not animate here, but its sound is stopped as well: the stop is not limited to the
    // winning cells.
    EXPECT_FALSE(testHost.log.Starting("Bonus.StopSound F5").empty());
    game.CurrentAct().awards = {{.win = 10, .type = 1}};
    EXPECT_EQ(animate.exec()->Name, "winCycle") << "no payline award";
}

TEST_F(QIM025Test, TheDevelopmentPlatformsWinCycleKeepsTheSymbolZeroWinsMovingAndShowsTheLoop) {
    testHost.bonus.movies = {"EWLoop", "WW"};
    Show("Bonus", F5, {{1, 1, WW}, {3, 2, BO}});
    WinCycle& winCycle = *game.BonusStates.winCycle;
    EXPECT_EQ(winCycle.CelebrationMovie, "Coins");
    // The award is of type M1 and names no cells, yet the wild and the loop are drawn all the
    // same.
    winCycle.DrawAward({.win = 10, .type = M1, .paylines = {1}});
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie EWLoop").size(), 1);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie WW").size(), 1);
    // Gives the place of the first log line with this beginning, or the length of the log if there
    // is none. The two counts above ensure that both movies are there, so the comparison below is
    // between real places.
    const auto drawn = [&](std::string_view movie) {
        const auto line = std::ranges::find_if(testHost.log.lines, [&](const std::string& drawn) { return drawn.starts_with(movie); });
        return std::distance(testHost.log.lines.begin(), line);
    };
    EXPECT_LT(drawn("Bonus.DrawMovie WW"), drawn("Bonus.DrawMovie EWLoop")) << "one pass in reel order: the later cell lies over";
    // Here the static symbol remains visible under the loop. The phone test below expects the
    // opposite for its cells.
    EXPECT_TRUE(game.VisibleSymbolAttr && game.Utility().SymbolAttr()[3][2].show) << "the static stays";
    EXPECT_NE(std::find(game.Platform->Overloads["Bonus"].begin(), game.Platform->Overloads["Bonus"].end(), "BonusStates/BonusPreshow"),
              game.Platform->Overloads["Bonus"].end());
}

TEST(QIM025Phone, EveryAwardOfTheFreeSpinsShowsTheLoopInPlaceOfTheExpandedWilds) {
    // Built by hand and not through the fixture, whose default constructor boots the other
    // platform.
    QIM025 test("SMARTPHONE");
    Game& game = test.game;
    test.testHost.bonus.movies = {"EWLoop"};
    test.Show("Bonus", F5, {{3, 2, BO}, {5, 4, BO}});
    WinCycle& winCycle = *game.BonusStates.winCycle;
    EXPECT_EQ(winCycle.CelebrationMovie, "Coins");
    EXPECT_EQ(game.BonusStates.Slot<Animate>("animate")->GetMovieForPosition(3, 2), "EWLoop");
    EXPECT_EQ(game.BonusStates.Slot<Animate>("animate")->GetMovieForPosition(1, 1), std::nullopt);
    test.testHost.log.clear();
    // The involved cells count from 0, so this is reel 1, segment 1 in the game's own counting. It
    // holds neither of the two loops.
    winCycle.DrawAward({.win = 10, .type = M1, .paylines = {1}, .involved = {{.reel = 0, .segment = 0}}});
    EXPECT_EQ(test.testHost.log.Starting("Bonus.DrawMovie EWLoop").size(), 2) << "though the award holds neither";
    EXPECT_FALSE(game.Utility().SymbolAttr()[3][2].show);
    EXPECT_FALSE(game.Utility().SymbolAttr()[5][4].show);
}

// Two scatters on the first reels, with the bonus symbol anticipated by the layout: no reel slows, and no sound or event says so.
TEST(QIM025Play, TheReelsNeverAnticipate) {
    Play play(PackConfig("family-QIM025"));
    play.Round("anticipation");
    // Shows first that the round went as far as the sixth reel's stop. Without that, an empty list
    // of anticipation lines could also come from a round that never ran.
    ASSERT_FALSE(play.Lines({"PlaySound \"ReelStop6\""}).empty());
    EXPECT_TRUE(play.Lines({"Anticipation"}).empty());
}

}  // namespace
}  // namespace rw::test
