/*
 * Checks how advance symbols in a free spin raise a multiplier level, from the spin that counts
 * them, through award parsing, to the state that steps the meter and shows a pop-up. These stages
 * share one record, reached through AdvanceOf: AdvanceCount holds the steps still pending,
 * CurrentCount the level and StartTime the start of the pop-up. Most tests set that record by hand
 * and enter the chain at one point, moving the host's clock themselves. The rest cover the movie
 * that opens a free spin, the alternating win movies of the Majors and the phone's background.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM064/QIM064.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Symbols: 0 wild, 1 bonus, 2 a Major (M1), 5 the advance symbol (F5), the others plain.
constexpr int Major = 2, Plain = 3, Advance = 5;

struct QIM064 : LayerGame {
    Game& game = BootFamily();
    // Static because the input hook captures nothing and still has to see a change made after the
    // boot. It outlives the test that set it, so BootFamily clears it each time.
    static inline bool pressed = false;

    Game& BootFamily() {
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}, {5, "Advance"}};
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        testHost.SetScene({{"SYMBOL/IMAGEWIDTH", "240"},
                           {"SYMBOL/IMAGEHEIGHT", "200"},
                           {"MULTIPLIER_MOVIE/X", "40"},
                           {"MULTIPLIER_MOVIE/Y", "20"},
                           {"MULTIPLIER_MOVIE/SCALE", "0.5"}});
        Game& booted = Boot({{"families/QIM064"}});
        // The first element alone spells out std::pair: the type of the list is deduced from it,
        // and the braced elements after it convert to that type.
        for (const auto& [layer, depth] : {std::pair("MultiplierMovie", 40), {"LevelUpPopup", 120}, {"SymbolAnimation", 2}})
            booted.LYT.Set(Cat("LAYERS.", layer), depth);
        // The frame times in the tests are chosen around these two values. A visit that starts at
        // 10 is in its pause until 10.5, and a pop-up that starts at 10.63 stays until 12.13.
        booted.LYT.Set("PRESENTATION.ADVANCE_PAUSE_TIME", 0.5);
        booted.LYT.Set("PRESENTATION.ADVANCE_POPUP_TIME", 1.5);
        booted.LYT.Set("SPINNER.SPEED", 1);
        booted.LYT.Set("SPINNER.DURATION", 1);
        booted.Event->Trigger("JustBootedUp");
        pressed = false;
        booted.Platform->Input->SpinPressed = [](PlatformInput&) { return pressed; };
        return booted;
    }

    BonusAdvance& record() { return AdvanceOf(game); }
    State& advance() { return *game.BonusStates.Find("bonusAdvance"); }

    // A free spin at rest showing these symbols, row by row on reel 1 and plain elsewhere.
    void InBonus(std::initializer_list<int> firstReel, List<host::Award> awards = {}) {
        // The stage has to be chosen first, because the Utility() call below is meant to give the
        // bonus stage's grid.
        game.Stage = game.BonusStage;
        game.GameResults["Bonus"].acts = {host::Act{.awards = std::move(awards)}};
        Grid<int> window = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        int row = 0;
        // Grids count reels and rows from 1, so row is raised before the write. {Advance, Plain,
        // Advance} fills rows 1 to 3 of reel 1; a fourth symbol would not fit.
        for (const int symbol : firstReel) window[1][++row] = symbol;
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        // The cast assigns the plain grid part alone and leaves whatever VisibleSymbolGrid adds to
        // it as it was. Init comes after it, so that the attributes are built from the new window.
        static_cast<Grid<int>&>(grid) = window;
        game.VisibleSymbolAttr->Init();
    }
    // Frames of the advance state at these times, and the state each asks for.
    std::vector<std::string> Frames(std::initializer_list<double> times) {
        // As the state machine leaves it when it enters the state on the way to the win cycle.
        advance().As<InsertedState>().afterState = "winCycle";
        std::vector<std::string> states;
        for (const double now : times) {
            // The clock is set before each frame, and the state keeps its progress between calls.
            // Two calls of Frames in one test therefore continue the same visit.
            testHost.now = now;
            states.push_back(advance().exec()->Name);
        }
        return states;
    }
    std::vector<std::string> Sounds() { return testHost.log.Starting("Bonus.PlaySound"); }
};

struct QIM064Test : testing::Test, QIM064 {};

TEST_F(QIM064Test, TheSettingsTakeTheArtsSizeAndTheMetersPlaceFromTheLayout) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(240.0, 200.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(240.0, 200.0));
    EXPECT_TRUE(settings.animationsLayout);
    const auto& meter = settings.Ext<MultiplierSettings>().multiplierMovie;
    EXPECT_EQ(std::tuple(meter.x, meter.y, meter.scale), std::tuple(40.0, 20.0, 0.5));
}

TEST_F(QIM064Test, AFreeSpinWithAdvanceSymbolsReachesAwardParsingThroughAnAwardOfItsOwn) {
    Spin& spin = *game.BonusStates.spin;
    InBonus({Advance, Plain, Advance});
    // HasAwards does more than answer. It counts the advance symbols, marks their cells as winning
    // and gives an act without awards one of type 10 that carries no money, lines or positions.
    // Rows 1 and 3 make a count of 2 but a single award.
    EXPECT_TRUE(spin.HasAwards());
    EXPECT_EQ(record().AdvanceCount, 2);
    const List<host::Award>& awards = game.CurrentAct().awards;
    ASSERT_EQ(awards.size(), 1);
    EXPECT_EQ(awards[1].type, 10);
    EXPECT_TRUE(awards[1].involved.empty() && awards[1].paylines.empty() && awards[1].win == Money(0));
    EXPECT_TRUE(game.Utility().SymbolAttr()[1][3].winningSymbol);
    // An act with awards of its own gets none.
    InBonus({Advance}, {host::Award{.win = Money(500), .type = Plain}});
    EXPECT_TRUE(spin.HasAwards());
    EXPECT_EQ(game.CurrentAct().awards.size(), 1);
    InBonus({Plain});
    EXPECT_FALSE(spin.HasAwards());
    // The count must fall back to 0 on a spin without advance symbols; one left over from an
    // earlier spin would still be pending when the advance state next runs.
    EXPECT_EQ(record().AdvanceCount, 0);
}

// Passing by the bell, the animation or the pre-show must not leave the win off the meters.
TEST_F(QIM064Test, BonusAwardParsingGoesToTheWinCycleWithAdvancesAndRollsTheWinUp) {
    // Static so that the hooks below can reach it without a capture, and cleared because it keeps
    // its contents between runs.
    static std::vector<std::string> steps;
    steps.clear();
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.DetermineNextState = [](ParseAwards&, ParseAwards::Awards&) { return std::string("animate"); };
    parse.HandleAnimate = [](ParseAwards&, ParseAwards::Awards&) { steps.push_back("animate"); };
    parse.HandleWinCycle = [](ParseAwards&, ParseAwards::Awards&) { steps.push_back("winCycle"); };
    InBonus({Advance}, {host::Award{.win = Money(50000), .type = Plain}});
    record().AdvanceCount = 1;
    // The hook still answers "animate", but a pending advance overrides it. Both handlers run, the
    // animation's first, so the work of the skipped choice is not lost.
    EXPECT_EQ(parse(), "winCycle");
    EXPECT_THAT(steps, ElementsAre("animate", "winCycle"));
    steps.clear();
    record().AdvanceCount = 0;
    EXPECT_EQ(parse(), "animate") << "without advances the parsing's own choice";
    EXPECT_THAT(steps, ElementsAre("animate"));
}

// Level 1 and two advance symbols: after the pause, a step to 2, its meter movie, a step to 3, its movie, then the pop-up.
TEST_F(QIM064Test, TheAdvanceStateStepsTheMeterOnceEachMovieHasPlayedThenShowsThePopUp) {
    testHost.bonus.movies = {"MultiplierMovie1", "MultiplierMovie2", "MultiplierMovie3", "MultiplierPopup1"};
    // A movie counts as played once its draws reach this number of frames. With one frame, setting
    // movieDraws to 1 finishes a level at the moment the test chooses.
    testHost.bonus.movieFrames = 1;
    testHost.bonus.movieDraws["MultiplierMovie1"] = 1;  // played since the bonus began
    InBonus({Advance, Advance});
    record().AdvanceCount = 2;
    EXPECT_THAT(Frames({10, 10.3}), ElementsAre("bonusAdvance", "bonusAdvance")) << "the pause";
    EXPECT_TRUE(Sounds().empty());
    // The pause ended at 10.5 and the level 1 movie already has its one draw, so the first step
    // and its sound come in this frame.
    Frames({10.6});
    EXPECT_EQ(record().CurrentCount, 2);
    EXPECT_THAT(Sounds(), ElementsAre("Bonus.PlaySound MultiplierAdvance2"));
    Frames({10.61});
    EXPECT_EQ(record().CurrentCount, 2) << "the meter movie of level 2 has not played";
    testHost.bonus.movieDraws["MultiplierMovie2"] = 1;
    Frames({10.62});
    EXPECT_EQ(record().CurrentCount, 3);
    testHost.bonus.movieDraws["MultiplierMovie3"] = 1;
    Frames({10.63});
    // Both steps are done and the level 3 movie has played, so the pop-up starts here, with a
    // movie chosen by turn and an image chosen by level. Its 1.5 seconds run to 12.13, which puts
    // 12 inside and 12.2 past the end.
    EXPECT_EQ(record().StartTime, 10.63);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie MultiplierPopup1").size(), 1u);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawSprite PopupImage3").size(), 1u);
    EXPECT_THAT(Frames({12, 12.2}), ElementsAre("bonusAdvance", "winCycle"));
}

TEST_F(QIM064Test, AFreeSpinWithoutAdvancesPassesTheStateInOneFrame) {
    InBonus({Plain});
    // A level other than 1 is set so that an unwanted reset or step would show.
    record().CurrentCount = 4;
    EXPECT_THAT(Frames({10}), ElementsAre("winCycle"));
    EXPECT_EQ(record().CurrentCount, 4);
}

// Off the phones nothing draws the meter movie: a step waits no longer than the movie's length.
TEST_F(QIM064Test, AMeterMovieThatIsNeverDrawnHoldsEachStepForItsLengthOnly) {
    testHost.bonus.movies = {"MultiplierMovie1", "MultiplierMovie2"};
    testHost.bonus.movieFrames = 30;  // half a second
    InBonus({Advance});
    record().AdvanceCount = 1;
    // The pause is over by 10.6 and the wait for the level 1 movie starts there. At 11.2 its 0.5
    // seconds have passed and the level becomes 2. That movie is still waited for at 11.5, 0.3
    // seconds on, and has had its time at 11.8.
    Frames({10, 10.6});
    EXPECT_EQ(record().CurrentCount, 1);
    Frames({11.2});
    EXPECT_EQ(record().CurrentCount, 2);
    EXPECT_THAT(Frames({11.5, 11.8}), ElementsAre("bonusAdvance", "bonusAdvance"));
    EXPECT_EQ(record().StartTime, 11.8) << "the pop-up, once level 2's movie has had its time";
}

// A press after the pause completes the steps still pending, and leaves for the win cycle; a press in the pause does nothing.
TEST_F(QIM064Test, APressAfterThePauseShowsTheLevelOfEveryAdvanceAndLeaves) {
    testHost.bonus.movies = {"MultiplierMovie1", "MultiplierMovie2"};
    // Long enough that no step could complete by itself within these frames, so the jump in level
    // comes from the press.
    testHost.bonus.movieFrames = 600;
    InBonus({Advance, Advance, Advance});
    record().AdvanceCount = 3;
    pressed = true;
    EXPECT_THAT(Frames({10, 10.2}), ElementsAre("bonusAdvance", "bonusAdvance"));
    EXPECT_EQ(record().CurrentCount, 1);
    // One frame takes all three steps, from level 1 to 4, clears the count, draws the pop-up image
    // once and leaves.
    EXPECT_THAT(Frames({10.6}), ElementsAre("winCycle"));
    EXPECT_EQ(record().CurrentCount, 4);
    EXPECT_EQ(record().AdvanceCount, 0);
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawSprite PopupImage4").size(), 1u);
}

TEST_F(QIM064Test, ThePopUpsTakeTurnsAcrossVisitsAndBonuses) {
    std::vector<std::string> turns;
    testHost.bonus.movies = {"MultiplierPopup1", "MultiplierPopup2", "MultiplierPopup3", "MultiplierPopup4"};
    pressed = true;
    for (int visit = 1; visit <= 5; ++visit) {
        InBonus({Advance});
        record().AdvanceCount = 1;
        testHost.log.clear();
        // The held press keeps each visit to two frames: the first lies in the pause, the second
        // draws the pop-up and leaves. The times grow with the visit so that the clock never runs
        // backwards.
        Frames({10.0 * visit, 10.0 * visit + 0.6});
        for (int k = 1; k <= 4; ++k)
            if (!testHost.log.Starting(Cat("Bonus.DrawMovie MultiplierPopup", k)).empty()) turns.push_back(std::to_string(k));
        // No state machine runs here, so the visit has to be ended by hand before the next one can
        // start afresh.
        advance().OnStateEnd(nullptr);
    }
    EXPECT_THAT(turns, ElementsAre("1", "2", "3", "4", "1"));
}

// The reels, started with the state, are not updated while it plays.
TEST_F(QIM064Test, EveryFreeSpinOpensWithTheSpinMovieBeforeTheReelsMove) {
    testHost.bonus.movies = {"MultiplierSpin1"};
    testHost.bonus.movieFrames = 2;
    InBonus({Plain});
    Spin& spin = *game.BonusStates.spin;
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(spin.exec()->Name, "spin");
    EXPECT_EQ(testHost.log.Starting("Bonus.PlaySound MultiplierSpin").size(), 2u);
    EXPECT_EQ(testHost.log.Starting("Bonus.RewindMovie MultiplierSpin1").size(), 1u);
    const host::MovieDraw& drawn = testHost.bonus.movieDrawn.at("MultiplierSpin1");
    // Place and scale are those of the meter movie in the layout, and layer 41 is one above the
    // meter's 40, so the spin movie covers it.
    EXPECT_EQ(std::tuple(drawn.x, drawn.y, drawn.layer, drawn.scaleX), std::tuple(40.0, 20.0, 41, 0.5));
    // The next spin opens with it again.
    spin.OnStateEnd(nullptr);
    spin.exec();
    EXPECT_EQ(testHost.log.Starting("Bonus.DrawMovie MultiplierSpin1").size(), 3u);
}

TEST_F(QIM064Test, EveryEntryIntoTheBonusStartsTheMeterAgainAtLevelOne) {
    record().CurrentCount = 3;
    record().AdvanceCount = 2;
    game.Event->Trigger("BonusUtility.PrepStage");
    // Rewinds are added up over both stages, so the total does not depend on which of them the
    // movies belong to.
    EXPECT_THAT(testHost.log.Starting("Bonus.RewindMovie").size() + testHost.log.Starting("Main.RewindMovie").size(), 3u);
    EXPECT_EQ(record().CurrentCount, 1);
    // Entry resets the level but leaves pending steps alone; HasAwards and the advance state are
    // what clear them.
    EXPECT_EQ(record().AdvanceCount, 2);
}

TEST_F(QIM064Test, MajorsAlternateTheirWinMoviesFromOneAnimationToTheNextInTheMainStageOnly) {
    game.GameResults["Main"].acts = {host::Act{}};
    Grid<int> window = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
    window[1][1] = Major;
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
    Animate& animate = *game.MainStates.animate;
    std::vector<std::string> movies;
    for (int animation = 0; animation < 3; ++animation) {
        // Starting the state switches the variant, and asking for a movie merely reads it. The
        // switch comes before the first read, hence B first.
        animate.OnStateStart(nullptr);
        movies.push_back(animate.GetMovieForPosition(1, 1).value_or("none"));
    }
    EXPECT_THAT(movies, ElementsAre("M1_B", "M1_A", "M1_B"));
    EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(1, 1), "M1_B") << "the latest animation's";
    game.Stage = game.BonusStage;
    // The bonus stage gets the same window with the same Major, so the stage alone accounts for
    // the missing movie.
    static_cast<Grid<int>&>(game.BonusUtility->VisibleSymbols) = window;
    EXPECT_EQ(game.BonusStates.animate->GetMovieForPosition(1, 1), std::nullopt);
}

TEST(QIM064Phone, TheBonusBackgroundCarriesTheMeterWhileNoTransitionPlays) {
    // Uses a LayerGame of its own because the platform has to be set before the boot, and the
    // shared fixture boots while it is being constructed.
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    test.testHost.slot.movies.insert("B1");
    test.testHost.SetScene({{"SYMBOL/IMAGEWIDTH", "240"}, {"SYMBOL/IMAGEHEIGHT", "200"}});
    Game& game = test.Boot({{"families/QIM064"}});
    game.LYT.Set("LAYERS.MultiplierMovie", 40);
    game.Stage = game.BonusStage;
    test.testHost.bonus.movies = {"MultiplierMovie1"};
    game.Platform->UI->DrawAppBackground(std::nullopt);
    EXPECT_EQ(test.testHost.log.Starting("Bonus.DrawMovie MultiplierMovie1").size(), 1u);
    game.TransitionPlaying = true;
    game.Platform->UI->DrawAppBackground(std::nullopt);
    // The log was not cleared, so a total that stays at 1 means the second call drew no meter.
    EXPECT_EQ(test.testHost.log.Starting("Bonus.DrawMovie MultiplierMovie1").size(), 1u);
}

}  // namespace
}  // namespace rw::test
