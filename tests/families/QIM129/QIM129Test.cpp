/*
 * Tests how the QIM129 family, booted together with the STACKS feature, finds and draws super
 * stacks, slows a reel for an anticipation, plays landing movies, and draws the win cycle, the
 * bell and the return from the bonus. A test sets the visible symbols with Show, builds spin
 * records with Rest where it needs them, and then drives the game's own objects. Results are read
 * back from the game's state and from testHost, which logs the calls made to it and keeps the
 * draws by name. The log accumulates, so it is cleared before a step whose calls are counted
 * afresh.
 */
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM129/QIM129.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbol 1 is the bonus symbol BO1, 2 is M1.
constexpr int BO1 = 1, M1 = 2, F5 = 5;

struct QIM129Test : LayerTest {
    // Initialised by BootFamily, so the game boots while the fixture is constructed; LayerTest is
    // the base and is ready before that.
    Game& game = BootFamily();

    // Names and scene values go to the host before Boot, so they are in place for whatever is read
    // while booting. The layout entry and the reel area belong to the booted game and can only be
    // set afterwards.
    Game& BootFamily() {
        testHost.symbolNames[BO1] = "BO1";
        testHost.SetScene({{"BONUS_SYMBOL_SCALE/X", "1.5"},
                           {"BONUS_SYMBOL_SCALE/Y", "2"},
                           {"BONUS_SYMBOL_OFFSET/X", "-10"},
                           {"BONUS_SYMBOL_OFFSET/Y", "-20"},
                           {"ANTICIPATION_MOVIE_SCALE/X", "0.5"},
                           {"ANTICIPATION_MOVIE_SCALE/Y", "0.5"}});
        Game& booted = Boot({{"features/STACKS"}, {"families/QIM129"}});
        booted.LYT.Set("LAYERS.WinBox", 50);
        booted.Platform->Settings->reelArea = {.x = 100, .y = 80, .width = 1120, .height = 672};
        return booted;
    }

    // The reels show these columns; every cell is a resting, non-winning cell.
    void Show(const List<List<int>>& columns) {
        StageUtility& utility = game.Utility();
        // Assigned as a plain Grid<int>, so only the grid part of VisibleSymbols is replaced.
        static_cast<Grid<int>&>(utility.VisibleSymbols) = columns;
        // Wipes the wins as well, so a test marks its winning cells after Show, not before.
        utility.AnimateMatrix = Grid<bool>::Filled(columns.size(), List<bool>::Filled(3, false));
    }

    void Rest() {
        // Cleared and refilled in reel order, so that SpinnerState[n] is always the record of reel
        // n; the lists count from 1.
        game.SpinnerState.clear();
        for (int reel = 1; reel <= 5; ++reel) {
            const Ref<SpinRecord> record = game.Make<SpinRecord>();
            record->reelIndex = reel;
            record->segCount = 3;
            record->state = "Advance";
            record->speed = 1;
            // The reel stops when advances reaches this count: with 10 of 60 made, 50 are still to
            // go. The strip below gets one symbol for each of the 60.
            record->currentAdvanceCount = 60;
            record->advances = 10;
            for (int i = 1; i <= 60; ++i) record->advanceReelStrip.push_back(F5);
            game.SpinnerState.push_back(record);
        }
        game.AnticipationHandler = game.Make<AnticipationHandler>();
        game.AnticipationHandler->speed = 0.5;
        game.AnticipationHandler->advance = 8;
        // Comes last, once the five records and the new handler are in place.
        game.StandardSpinner->start().Init->OnSpinDone(5);
    }

    // Dereferences the list unchecked, so call it only after StackCheck has run.
    const List<SuperStack>& Stacks() { return *game.Utility().stackMovies; }
};

TEST_F(QIM129Test, RunsOfFullReelsBecomeRecordsWhenTheyWinOrHoldTheBonusSymbol) {
    const List<int> bonus{BO1, BO1, BO1}, m1{M1, M1, M1}, mixed{F5, M1, F5};
    // Reels 2 to 4 are full of the bonus symbol and the mixed reels on both sides end the run,
    // hence start 2 and width 3.
    Show({mixed, bonus, bonus, bonus, mixed});
    EXPECT_EQ(game.MainUtility->StackCheck(), 1);
    EXPECT_EQ(Stacks()[1].startReel, 2);
    EXPECT_EQ(Stacks()[1].width, 3);
    EXPECT_EQ(Stacks()[1].symbolName, "BO1") << "a bonus stack needs no win";

    Show({m1, m1, m1, m1, m1});
    EXPECT_EQ(game.MainUtility->StackCheck(), 0) << "M1 stacks that do not win";
    // One winning cell, the middle row of reel 1, is enough to turn the whole run of five reels
    // into a record.
    game.Utility().AnimateMatrix[1][2] = true;
    ASSERT_EQ(game.MainUtility->StackCheck(), 1);
    EXPECT_EQ(std::pair(Stacks()[1].startReel, Stacks()[1].width), std::pair(1, 5)) << "the run lasts to the last reel";

    // M1 has its win and the bonus symbol needs none, so only the width of two keeps both runs
    // from counting.
    Show({m1, m1, bonus, bonus, mixed});
    game.Utility().AnimateMatrix[1][2] = true;
    EXPECT_EQ(game.MainUtility->StackCheck(), 0) << "two reels of each are no stack";
}

TEST_F(QIM129Test, TheBonusStackShowsWholeAndOtherStacksAreCutFromTheMiddle) {
    testHost.main.movies = {"BO1SuperStack", "M1SuperStack"};
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);
    const Settings& settings = *game.Settings2;
    drawing.AnimateCroppedSuperStack({.startReel = 2, .width = 3, .symbolName = "BO1"}, "BO1SuperStack", std::nullopt, 7.0, 3.0, 3.0, 9.0,
                                     9.0);
    const host::MovieDraw& whole = testHost.main.movieDrawn["BO1SuperStack"];
    // The bonus stack takes its offset and scale from the BONUS_SYMBOL values of the scene. Its x
    // starts from the cell of its first reel, its y from the top of the reel strip.
    EXPECT_EQ(whole.x, settings.Cell(2, 1).x - 10);
    EXPECT_EQ(whole.y, settings.reelStripStart.y - 20);
    EXPECT_EQ(std::pair(whole.scaleX, whole.scaleY), std::pair(1.5, 2.0)) << "the further arguments change nothing";
    EXPECT_FALSE(whole.source);

    drawing.AnimateCroppedSuperStack({.startReel = 1, .width = 5, .symbolName = "M1"}, "M1SuperStack");
    const host::MovieDraw& cut = testHost.main.movieDrawn["M1SuperStack"];
    ASSERT_TRUE(cut.source);
    // Edges that add up to 200 put the centre of the cut at 100, whatever its width.
    EXPECT_DOUBLE_EQ(cut.source->left + cut.source->right, 200) << "centred on the movie";
    EXPECT_EQ(cut.source->bottom, 200);
    EXPECT_EQ(cut.x, settings.Cell(1, 1).x);
}

TEST_F(QIM129Test, ALandingThatAnticipatesSlowsTheNextReelAloneAndItsQuietLandingReleasesTheRest) {
    Rest();
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    // Entry 3 alone is set, so the landing of the third reel is the one that starts an
    // anticipation.
    anticipation.antiTrigger = {false, false, true, false, false};
    Show({{F5, F5, F5}, {BO1, BO1, BO1}, {BO1, BO1, BO1}, {F5, F5, F5}, {F5, F5, F5}});
    SpinRecord &third = *game.SpinnerState[3], &fourth = *game.SpinnerState[4], &fifth = *game.SpinnerState[5];
    game.AnticipationHandler->smartSound = {false, false, true, false, false};
    third.smartReel = true;
    third.OnSpinDone();
    EXPECT_EQ(fourth.speed, 0.5);
    // Rest left this reel 60 - 10 = 50 advances to go; now it has 40, of which 8 are the handler's
    // advance.
    EXPECT_EQ(fourth.currentAdvanceCount - fourth.advances, 8 + 32) << "lands the anticipation's advances and 32 from now";
    EXPECT_FALSE(fourth.dontStop);
    // The fourth reel may stop because it is the one anticipating, while the fifth is held until
    // the fourth has landed.
    EXPECT_TRUE(fifth.dontStop);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"),
                testing::ElementsAre("Main.PlaySound ReelStop3", "Main.PlaySound BonusStop1", "Main.PlaySound Anticipation"))
        << "the stop and smart sounds first, as the framework's landing also asks for them";
    const BonusStacks& stacks = BonusStacksOf(*game.MainUtility);
    EXPECT_TRUE(stacks.StackTrigger[3]) << "a full bonus stack passed it on";
    EXPECT_EQ(std::pair(stacks.StackCount, stacks.StackStart), std::pair(2, 2));
    EXPECT_FALSE(AnticipationCancelled(game));

    // Puts the held reel past its stop at 60, so the release has to move the two counts apart
    // again before it can land.
    fifth.advances = 65;
    fourth.OnSpinDone();
    EXPECT_TRUE(AnticipationCancelled(game));
    EXPECT_FALSE(fifth.dontStop);
    EXPECT_LT(fifth.advances, fifth.currentAdvanceCount) << "a reel that spun past its stop still lands on it";
    EXPECT_TRUE(anticipation.antiTrigger[3]) << "the cancel releases the reels and leaves the landing's triggers";

    // The fifth reel gets the same slow speed the fourth had and the flag is reset by hand, which
    // shows that the speed alone does not make a landing cancel.
    fifth.speed = 0.5;
    AnticipationCancelled(game) = false;
    fifth.OnSpinDone();
    EXPECT_FALSE(AnticipationCancelled(game)) << "only the reel that anticipated cancels";

    // A slam puts the anticipating reel back to the normal speed, here the anticipation's own.
    fourth.slammed = true;
    fourth.speed = 0.5;
    // Repeats the setup of the landing that did cancel, a slow fourth reel with the fifth held, so
    // that the slam is what makes the difference.
    fifth.dontStop = true;
    fourth.OnSpinDone();
    EXPECT_FALSE(AnticipationCancelled(game)) << "a slammed spin cancels nothing";
}

TEST_F(QIM129Test, ALandingMovieTakesThePlaceOfItsReelInTheMainStageUntilTheSpinEnds) {
    Rest();
    testHost.main.movies = {"BO1_2Smart"};
    testHost.main.movieFrames = 100;
    game.GameResults["Main"].acts.push_back({});
    Show({{F5, F5, F5}, {BO1, BO1, BO1}, {F5, F5, F5}, {F5, F5, F5}, {F5, F5, F5}});
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->state = "Done";
    // One reel still bouncing keeps the spin from ending in the first Update.
    game.SpinnerState[5]->state = "BounceUp";
    game.SpinnerState[2]->smartReel = true;
    game.SpinnerState[3]->smartReel = true;
    game.StandardSpinner->Update();
    // A reference to the list itself, so the checks further down see what later calls to Update do
    // to it.
    const List<bool>& played = *BonusStacksOf(*game.MainUtility).SmartAnimPlayed;
    EXPECT_TRUE(played[2]);
    EXPECT_TRUE(played[3]) << "set whether or not the stage has the reel's landing movie";
    EXPECT_EQ(testHost.main.movieDrawn["BO1_2Smart"].scaleX, 0.5);

    testHost.log.clear();
    // The other two columns stay empty, so the sprites counted below can come from the three
    // visible cells alone.
    Column visible{BO1, BO1, BO1}, none;
    game.Reel->Draw(*game.SpinnerState[2], visible, none, none);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty()) << "while a reel still spins";
    game.Reel->Draw(*game.SpinnerState[1], visible, none, none);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite").size(), 3u) << "resting: the window's rows only";

    game.SpinnerState[5]->state = "Done";
    testHost.log.clear();
    EXPECT_TRUE(game.StandardSpinner->Update()) << "a playing landing movie does not hold the spin";
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::Contains("Main.DrawMovie BO1_2Smart"));
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite BO1").empty()) << "the landing movies hold their reels to the spin's last frame";
    EXPECT_TRUE(played[2]) << "kept for a bonus, or an anticipation that passed on";

    // The free games keep no landing flags and leave the main stage's alone.
    game.GameResults["Bonus"].acts.push_back({});
    game.Stage = game.BonusStage;
    Show({{F5, F5, F5}, {BO1, BO1, BO1}, {F5, F5, F5}, {F5, F5, F5}, {F5, F5, F5}});
    // A cancelled anticipation is what clears the flags in the main stage, so setting it here
    // shows that the bonus stage leaves them alone.
    AnticipationCancelled(game) = true;
    game.StandardSpinner->Update();
    EXPECT_TRUE(played[2]) << "a free game's cancelled anticipation";

    game.Stage = game.MainStage;
    // The cancelled flag is still set from above and only the stage has changed since the last
    // Update.
    game.StandardSpinner->Update();
    EXPECT_FALSE(played[2]) << "cancelled, no bonus: the flags clear";
}

TEST_F(QIM129Test, TheWinCycleChoosesTheBonusLoopOrTheSymbolsOwnMovieAndFallsBackToTheWholeStack) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    Show({{M1, M1, M1}, {BO1, BO1, BO1}, {BO1, BO1, BO1}, {BO1, BO1, BO1}, {F5, F5, F5}});
    struct Case {
        std::set<std::string, std::less<>> movies;
        int reel;
        std::optional<std::string> movie;
    };
    // Each case lists the movies on offer and the one expected. For the bonus symbol on reel 2 the
    // loop comes before the win cycle movie, and that before the plain one; M1 on reel 1 uses its
    // plain movie and gets none when there is only a win cycle movie.
    const Case cases[] = {{{"BO1Loop", "BO1WinCycle"}, 2, "BO1Loop"},
                          {{"BO1WinCycle", "BO1"}, 2, "BO1WinCycle"},
                          {{"M1", "M1WinCycle"}, 1, "M1"},
                          {{"M1WinCycle"}, 1, std::nullopt}};
    for (const Case& c : cases) {
        testHost.main.movies = c.movies;
        EXPECT_EQ(winCycle.GetMovieForPosition(c.reel, 1), c.movie) << c.reel;
    }

    testHost.main.movies = {"BO1SuperStack"};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", false);
    testHost.log.clear();
    // Reel 1 shows M1 and reel 2 the bonus symbol, but the bonus stack's movie is the only one the
    // host offers.
    winCycle.DrawAward({.involved = {{.reel = 1, .segment = 0}, {.reel = 2, .segment = 0}}});
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::Each(testing::Eq("Main.DrawMovie BO1SuperStack")));
    const host::MovieDraw& stack = testHost.main.movieDrawn["BO1SuperStack"];
    EXPECT_EQ(stack.x, game.Settings2->Cell(2, 1).x - 10) << "at reel 2, whichever bonus cell asks";
}

TEST_F(QIM129Test, TheBellKeepsTheLandingMoviesOverTheDimUnlessItDimsByTheReelFade) {
    testHost.main.movies = {"BO1_2Smart", "BO1_3Smart", "BO1_4Smart"};
    testHost.main.sprites = {"ReelFade", "BO1"};
    testHost.slot.sprites = {"common_Dim"};
    Show({{F5, F5, F5}, {BO1, BO1, BO1}, {F5, F5, F5}, {BO1, BO1, BO1}, {F5, F5, F5}});
    Bell& bell = *game.MainStates.bell;
    bell.DrawDim();
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"),
                testing::ElementsAre("Main.DrawMovie BO1_2Smart", "Main.DrawMovie BO1_3Smart", "Main.DrawMovie BO1_4Smart"))
        << "reel 3 holds no bonus symbol and still shows its movie";
    // Nine is the number of cells without a bonus symbol, three each on reels 1, 3 and 5.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite common_Dim").size(), 9u);

    testHost.log.clear();
    game.LYT.Set("PRESENTATION.DIM_BY_REEL_FADE", Tree("TRUE"));
    bell.DrawDim();
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
    // The bonus cells come back as sprites, three rows on each of reels 2 and 4, with a single
    // fade sprite for the whole window.
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite BO1").size(), 6u);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite ReelFade").size(), 1u);
}

TEST_F(QIM129Test, TheReturnFromTheBonusFramesTheThreeStackedReelsAndShowsTheirSymbolsAgain) {
    testHost.main.sprites = {"WinBox"};
    game.MainStates.winCycle->WinBoxSize = {.Width = 112, .Height = 112};
    // Grow makes room for entry 3 if the list is shorter. While the flag is set the landing movie
    // stands in for the reel, so it has to be cleared for the symbols to show.
    BonusStacksOf(*game.MainUtility).SmartAnimPlayed->Grow(3) = true;
    game.MainStates.returnFromBonus->AnimateSymbols();
    // Three reels of three rows, each box scaled from its own width of 112 to that of a symbol.
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite WinBox").size(), 9u);
    EXPECT_EQ(testHost.main.spriteDrawn["WinBox"].scaleX, game.Settings2->symbolWidth / 112);
    EXPECT_FALSE((*BonusStacksOf(*game.MainUtility).SmartAnimPlayed)[3]);
}

}  // namespace
}  // namespace rw::test
