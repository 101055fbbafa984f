// The older win cycle: its awards in turn, its own exit once every award has been shown and the roll-up is over, and its
// drawing of an award.
#include <gmock/gmock.h>

#include "archive/MainStates/OlderAnimate.h"
#include "archive/MainStates/OlderWinCycle.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/SystemText.h"
#include "core/Error.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct ArchivedWinCycle : testing::Test, ArchivedWinStates {
    ArchivedWinCycle() {
        // Read before the next line overwrites it, because the test of a layout without a cycle
        // length needs the value that the boot left.
        bootCycleLength = winCycle.CycleLength;
        // The tests step their frames 2.1 seconds apart, just over this length, so that each step
        // changes the award once.
        winCycle.CycleLength = 2;
        // Three payline awards on the top row, then a scatter.
        Act act;
        act.win = 60;
        act.awards = {Line(10, {1}, {{0, 0}, {1, 0}}), Line(0, {2}, {{0, 1}, {1, 1}}), Line(20, {}, {{0, 2}, {1, 2}}, 3)};
        Acts({act});
    }
    // Starts at -1, so that a 0 found here must have come from the booted state.
    double bootCycleLength = -1;
    Ref<WinCycle> TheState() { return game.MainStates.winCycle; }
    // The award shown at each of these frames.
    std::vector<int> AwardsShown(std::initializer_list<double> times) {
        std::vector<int> shown;
        for (const double now : times) {
            // The frame runs first, so the list holds the award that each frame left behind. Times
            // must ascend, as they set the game's clock.
            Frame(now);
            shown.push_back(utility.CurrentAward);
        }
        return shown;
    }
};

// Two conditions guard the exit, and the test meets them one after the other: first all awards
// shown with the roll-up running, then the roll-up over.
TEST_F(ArchivedWinCycle, LeavesThroughTheActsFinishOnceEveryAwardHasShownAndTheRollUpIsOver) {
    game.Ext<WinFlow>().rollingUp = true;
    Enter(TheState(), 0);
    // The award changes at 2.1 and 4.2 seconds and wraps to the first at 6.3; that wrap is what
    // sets allAwardsShown. Outside a tumbling stage award 2 takes its turn although it pays
    // nothing.
    EXPECT_EQ(AwardsShown({2.1, 4.2, 6.3}), (std::vector{2, 3, 1}));
    EXPECT_TRUE(utility.allAwardsShown);
    EXPECT_EQ(Current(), "winCycle") << "the roll-up still runs";
    EXPECT_THAT(Printed("finishAct"), IsEmpty());
    EXPECT_THAT(Printed("Enable"), IsEmpty());

    game.Ext<WinFlow>().rollingUp = false;
    // Only 0.1 seconds after the last change of award: the exit follows the end of the roll-up and
    // does not wait for another cycle.
    Frame(6.4);
    EXPECT_EQ(Current(), "elsewhere");
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct false"));
    // The last act of the main results, leading nowhere: the player's controls come back.
    EXPECT_THAT(Printed("Enable"), ElementsAre("Enable true"));
}

TEST_F(ArchivedWinCycle, AutoplayAndTheBonusAskTheFinishAsThePlayerWould) {
    // Set beforehand, so that entering the state is enough to reach the exit and no award has to
    // be cycled through.
    utility.allAwardsShown = true;
    game.Autoplay = game.Make<Autoplay>();
    game.Autoplay->SpinsRemaining = 3;
    Enter(TheState(), 0);
    // With spins left in autoplay the finish receives true, where the same exit without autoplay
    // passes false.
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct true"));
}

TEST_F(ArchivedWinCycle, TheBonusCopyLeavesByItselfToo) {
    // The bonus stage has no results of its own here, so it borrows the main stage's act, window,
    // animation matrix and finish. The stage is switched before VisibleSymbolAttr is initialised,
    // and the borrowed window is in place by then too.
    game.Stage = game.BonusStage;
    StageUtility& bonus = *game.BonusUtility;
    bonus.GetCurrentAct = utility.GetCurrentAct;
    game.GameResults["Bonus"].acts = game.GameResults["Main"].acts;
    bonus.CurrentAct = bonus.CurrentAward = bonus.CurrentLine = 1;
    bonus.allAwardsShown = true;
    bonus.finishAct = utility.finishAct;
    bonus.VisibleSymbols = utility.VisibleSymbols;
    bonus.AnimateMatrix = utility.AnimateMatrix;
    game.VisibleSymbolAttr->Init();
    // The bonus state is set directly and run for one frame, with allAwardsShown already true, so
    // this single frame must both enter the state and leave it.
    game.CurrentBonusState = game.BonusStates.winCycle;
    host::Frame(game);
    // The finish receives true on the bonus stage although this test sets up no autoplay.
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct true"));
    EXPECT_EQ(game.CurrentBonusState->Name, "elsewhere");
}

TEST_F(ArchivedWinCycle, ATumblingActThatLeadsNowhereExplodesAndStopsTheHighestWinsLoop) {
    utility.tumbling = true;
    // Symbol 2 is M1, so its loop sound is M1Loop; the host must also hold that sound for the
    // state to play it.
    utility.highestWin = 2;
    testHost.main.sounds.insert("M1Loop");
    Enter(TheState(), 0);
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound"), (std::vector<std::string>{"Main.PlaySound M1Loop loop"}));
    // A celebration's end starts the loop again where it stopped.
    game.Stage->StopSound("M1Loop");
    // The test stopped the loop itself just before, so the second PlaySound in the log can only be
    // the restart made on this event.
    game.Event->Trigger("CelebrationEnd");
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound").size(), 2u);

    // Clears the StopSound that the test caused, so that the check at the end counts just the one
    // made when the state is left.
    testHost.log.clear();
    EXPECT_EQ(AwardsShown({2.1}), (std::vector{3})) << "the award without a win is passed over";
    // The step after award 3 completes the round of awards. The act names no next stage, so a
    // tumbling stage goes to explode and does not call finishAct.
    Frame(4.2);
    EXPECT_EQ(Current(), "explode");
    EXPECT_THAT(Printed("finishAct"), IsEmpty());
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound M1Loop"));
}

TEST_F(ArchivedWinCycle, ATumblingStageKeepsItsWinnersHiddenAndShowsTheFirstAwardAgainEvenWithoutAWin) {
    utility.tumbling = true;
    // Award 1 now pays nothing, like award 2. The cycle must still come back to it, since the
    // return to the first award marks all of them as shown; skipping it as award 2 is skipped
    // would break that.
    game.CurrentAct().awards[1].win = 0;
    // With a next stage named, the tumbling act goes through its finish; without one it would go
    // to explode.
    game.CurrentAct().nextStageKey = "Bonus";
    int shown = 0;
    // The wrapper prints and then calls the previous function, so calls can be counted without
    // changing what ShowAll does.
    game.VisibleSymbolAttr->ShowAll.Wrap([](Previous<&VisibleSymbolAttr::ShowAll> previous, VisibleSymbolAttr& self) {
        self.game.Print("ShowAll");
        previous(self);
    });
    Enter(TheState(), 0);
    // From award 1 to 3, past the empty award 2, and back to 1 at 4.2 seconds: two steps where a
    // stage that does not tumble takes three.
    EXPECT_EQ(AwardsShown({2.1, 4.2}), (std::vector{3, 1}));
    EXPECT_TRUE(utility.allAwardsShown);
    for (const std::string& line : testHost.printed) shown += line == "ShowAll";
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Current(), "elsewhere") << "an act into the bonus finishes";
}

TEST_F(ArchivedWinCycle, OnATumblingStageOnlyTheLastActSwapsTheGameOverAndTotalMessages) {
    game.Event->Register("SwapMessageLeft", [](Game& game, const EventArgs&) { game.Print("swap"); });
    // The act's finish keeps the state, so that the messages go on.
    game.Ext<WinFlow>().finish = "invalid";
    Act first = game.GameResults["Main"].acts[1];
    // A tumbling act without a next stage would leave for explode once its awards are shown, and
    // the messages could not go on.
    first.nextStageKey = "Main";
    // Two acts in each case. Act 1 of 2 swaps the messages on an ordinary stage and not on a
    // tumbling one; act 2 of 2, the last, swaps them on a tumbling stage as well.
    for (const auto& [tumbling, current, swaps] : {std::tuple{false, 1, true}, {true, 1, false}, {true, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "tumbling " << tumbling << " act " << current);
        utility.tumbling = tumbling;
        Acts({first, first}, current);
        testHost.printed.clear();
        // The previous case ends with the win cycle still current, so the state is left first to
        // make the next entry a fresh one.
        Enter(game.MainStates["elsewhere"], 0);
        Enter(TheState(), 0);
        for (const double now : {2.1, 4.2, 6.3, 8.0, 9.5}) Frame(now);
        EXPECT_EQ(Current(), "winCycle");
        EXPECT_EQ(!Printed("swap").empty(), swaps);
    }
}

// A change of the money format writes the award's message and the total again while the state runs, and not after it.
TEST_F(ArchivedWinCycle, AChangeOfMoneyFormatRewritesTheMessagesOnlyWhileTheStateRuns) {
    // Keeps the state from being left, so that the first event surely arrives while it runs.
    game.Ext<WinFlow>().finish = "invalid";
    Enter(TheState(), 0);
    Frame(2.1);
    // The state's own total and the message on show are both set to 60, so the rewritten text can
    // be compared with the one shown before.
    TheState()->totalWin = Money(60);
    game.SystemText->Update->ShowTotalWin(Money(60));
    // A copy, since the loop empties the live messages before each event.
    const Messages shown = utility.messages;
    ASSERT_THAT(shown.left.text, HasSubstr("pays "));
    ASSERT_FALSE(shown.right.text.empty());
    // Order matters: the running case comes first, and the second leaves the state before it
    // triggers the same event.
    for (const bool running : {true, false}) {
        if (!running) Enter(game.MainStates["elsewhere"], 3);
        // Emptied so that text found afterwards was written by the event and is not left over.
        utility.messages.left.text = utility.messages.right.text = "";
        game.Event->Trigger("ToggleMonetaryFormat");
        EXPECT_EQ(utility.messages.left.text, running ? shown.left.text : "") << running;
        EXPECT_EQ(utility.messages.right.text, running ? shown.right.text : "") << running;
    }
}

TEST_F(ArchivedWinCycle, AnAwardsMoviesAreRewoundAtTheNextOnlyWhereTheLayoutSaysFalseOfContinuousAnimation) {
    testHost.main.movies.insert("M1WinCycle");
    for (const auto& [text, rewinds] : {std::pair<const char*, bool>{"FALSE", true}, {"", false}}) {
        SCOPED_TRACE(text);
        // Sets the flag that the boot takes from the layout; how the layout's text becomes this
        // flag has its own test further down.
        winCycle.Ext<OlderWinCycle>().RewindsMovies = std::string_view(text) == "FALSE";
        // The pass before ended on award 2, and the movies to be rewound belong to award 1.
        utility.CurrentAward = 1;
        testHost.log.clear();
        Enter(TheState(), 0);
        Frame(2.1);
        // Award 1 has two cells, both M1, and the movie is rewound once for each of them.
        EXPECT_EQ(testHost.log.Starting("Main.RewindMovie M1WinCycle").size(), rewinds ? 2u : 0u);
    }
}

// The banners keep cycling through the win cycle: the older one sets no win banner at its start or at an award change.
TEST_F(ArchivedWinCycle, SetsNoWinBanner) {
    game.BannerManager->SetWinBanner = [](BannerManager& self, const Award*) { self.game.Print("SetWinBanner"); };
    Enter(TheState(), 0);
    // Covers the entry, both changes to a new award and the return to the first, so a banner set
    // at any of these moments would be printed.
    AwardsShown({2.1, 4.2, 6.3});
    EXPECT_THAT(Printed("SetWinBanner"), IsEmpty());
}

TEST_F(ArchivedWinCycle, ALayoutWithoutACycleLengthChangesAwardEveryFrame) {
    // Shows that the boot gives 0 for a missing length, which is then put back in place of the
    // fixture's 2 seconds. Frames 0.01 seconds apart are then enough to change the award each
    // time.
    EXPECT_EQ(bootCycleLength, 0);
    winCycle.CycleLength = bootCycleLength;
    Enter(TheState(), 0);
    EXPECT_EQ(AwardsShown({0.01, 0.02, 0.03}), (std::vector{2, 3, 1}));
}

// A switch that is there but off leaves the celebration above the meters, as one that is not there does.
TEST(ArchivedWinCycleLayers, TheCelebrationCoversTheMetersUnlessTheLayoutsSwitchIsOn) {
    for (const auto& [value, covers] : {std::pair{"", true}, {"false", true}, {"true", false}}) {
        ArchiveGame archive;
        // An empty text stands for a switch that is not there: no tag is set at all. The tag has
        // to be in the host before the boot, which decides the layer.
        if (*value) {
            Tree presentation = Tree::Table("PRESENTATION");
            presentation.Set("SHOW_METER_ABOVE_CELEBRATION", Tree(value));
            archive.testHost.tags["PRESENTATION"] = presentation;
        }
        Game& game = archive.Boot();
        // With the switch on, the boot adds no Celebration layer to the layout; otherwise the
        // layer is there, directly above the meter panel.
        EXPECT_EQ(game.LYT.Has("LAYERS.Celebration"), covers) << "switch \"" << value << "\"";
        if (covers) {
            EXPECT_EQ(game.Layer("Celebration"), game.Layer("MeterPanel") + 1);
        }
    }
}

// The continuous-animation switches are scene texts: only "TRUE" animates throughout and only "FALSE" rewinds.
TEST(ArchivedWinCycleLayers, TheContinuousAnimationSwitchesAreTakenExactlyAsTheLayoutWritesThem) {
    // The two results are not opposites: "true" and "false" in small letters give neither
    // continuous animation nor rewinding.
    for (const auto& [value, continuous, rewinds] :
         {std::tuple{"TRUE", true, false}, {"true", false, false}, {"FALSE", false, true}, {"false", false, false}}) {
        ArchiveGame archive;
        // The layout as the host holds it: its tag, and the same values as scene texts.
        for (const char* key : {"CONTINUOUS_ANIMATION", "CONTINUOUS_BONUS_ANIMATION"}) {
            archive.testHost.tags["WINCYCLE"].Set(key, Tree(value));
            archive.testHost.scene[Cat("WINCYCLE/", key)] = value;
        }
        archive.testHost.main.movies.insert("B1");  // a win movie keeps the full presentation
        Game& game = archive.Boot();
        ASSERT_FALSE(game.LITE);
        WinCycle& winCycle = *game.MainStates.winCycle;
        EXPECT_EQ(winCycle.ContinuousAnimation, continuous) << value;
        EXPECT_EQ(winCycle.ContinuousBonusAnimation, continuous) << value;
        EXPECT_EQ(winCycle.Ext<OlderWinCycle>().RewindsMovies, rewinds) << value;
    }
}

// The drawing.

TEST_F(ArchivedWinCycle, AWinBoxWhoseArtHasNoSizeIsNotDrawnAndIsToldOnce) {
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    testHost.main.sprites.insert("WinBox");
    const Award& award = game.CurrentAct().awards[1];
    // The size divides the scale of the box, so a zero on either side must stop the drawing. The
    // sound size comes first and draws one box for each of the award's two cells.
    for (const auto& [width, height, boxes] : {std::tuple{256.0, 256.0, 2u}, {0.0, 256.0, 0u}, {256.0, 0.0, 0u}}) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        winCycle.WinBoxSize = {.Width = width, .Height = height};
        testHost.log.clear();
        winCycle.DrawAward(award);
        EXPECT_EQ(testHost.log.Starting("Main.DrawSprite WinBox").size(), boxes);
    }
    // Two of the three sizes are bad, yet one message is printed.
    EXPECT_THAT(Printed("<!> The win box has no size"), ElementsAre(HasSubstr("WINCYCLE.WINBOX_WIDTH")));
    // The bad sizes drew nothing, so the last recorded draw is still the one from the 256 case:
    // 100 / 256 = 0.390625.
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["WinBox"].scaleX, 100.0 / 256);
}

TEST_F(ArchivedWinCycle, AZoomWhoseLayoutNamesNoKnownCurveIsAnErrorThatNamesTheKey) {
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_UP_TIMER", 0.25);
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_DOWN_TIMER", 0.25);
    testHost.main.movies.insert("M1WinCycle");
    const Award& award = game.CurrentAct().awards[1];
    for (const char* name : {"", "wobbly"}) {
        SCOPED_TRACE(name);
        // The empty name leaves the key unset, so the first pass tests a missing curve and the
        // second an unknown one. Both must give the error that names the key.
        if (*name) game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", name);
        EXPECT_THAT([&] { winCycle.DrawAward(award); }, ThrowsMessage<Error>(HasSubstr("WINCYCLE.ZOOM.EASING_FUNCTION")));
    }
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "linear");
    winCycle.DrawAward(award);
    // Zoomed, one layer above the higher of the symbol animations and the bezel.
    EXPECT_EQ(testHost.main.movieDrawn["M1WinCycle"].layer, 11);
}

TEST_F(ArchivedWinCycle, ATumblingStagePlaysTheLoopMoviesOfEveryPreparedCellThroughout) {
    testHost.main.movies = {"M1Loop", "M1WinCycle", "M2Loop"};
    // Indexed by reel, then row, from 1: two M1 cells on the top row and an M2 below the first.
    // The M2 cell is not in award 1, which tells the prepared cells from the award's own.
    utility.AnimateMatrix[1][1] = utility.AnimateMatrix[2][1] = utility.AnimateMatrix[1][2] = true;
    const Award& award = game.CurrentAct().awards[1];
    for (const bool tumbling : {false, true}) {
        SCOPED_TRACE(tumbling);
        utility.tumbling = tumbling;
        testHost.log.clear();
        winCycle.DrawAward(award);
        // Tumbling, the cells are walked reel by reel and down each reel, hence M1, M2, M1.
        // Otherwise just the award's two cells play, with their win-cycle movie.
        if (tumbling)
            EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"),
                        ElementsAre("Main.DrawMovie M1Loop", "Main.DrawMovie M2Loop", "Main.DrawMovie M1Loop"));
        else
            EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), ElementsAre("Main.DrawMovie M1WinCycle", "Main.DrawMovie M1WinCycle"));
    }
}

TEST_F(ArchivedWinCycle, ACellWithoutAMovieBlinksItsSpriteOnlyOutsideTheReducedPresentation) {
    testHost.main.sprites.insert("M1");
    winCycle.FlashLength = 0.5;
    const Award& award = game.CurrentAct().awards[1];
    // With a flash length of 0.5 the sprites are on at 10.7 and off at 10.2. The reduced case uses
    // 10.7 again, so that its zero comes from the presentation and not from the blink.
    for (const auto& [lite, now, sprites] : {std::tuple{false, 10.7, 2u}, {false, 10.2, 0u}, {true, 10.7, 0u}}) {
        SCOPED_TRACE(testing::Message() << "lite " << lite << " at " << now);
        game.LITE = lite;
        testHost.now = now;
        testHost.log.clear();
        winCycle.DrawAward(award);
        EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M1").size(), sprites);
    }
}

TEST_F(ArchivedWinCycle, ThePaylineFollowsTheStatesSwitchAndTheOverlaysUnderTheCellsTheLayouts) {
    testHost.main.sprites.insert("BG");
    winCycle.UseBGImage = true;
    const Award& award = game.CurrentAct().awards[1];
    // The reduced presentation turns the state's switch off and leaves the layout's on.
    for (const auto& [state, layout, paylines, overlays] : {std::tuple{true, true, 1u, 2u}, {false, true, 0u, 2u}, {true, false, 1u, 0u}}) {
        SCOPED_TRACE(testing::Message() << "state " << state << " layout " << layout);
        // Two separate switches: the state's decides the payline, and the layout's, looked up
        // while drawing, decides the overlays. The cases set them apart to show that neither
        // stands in for the other.
        winCycle.ShowPaylines = state;
        game.LYT.Set("WINCYCLE.SHOW_PAYLINES", layout);
        testHost.log.clear();
        winCycle.DrawAward(award);
        EXPECT_EQ(testHost.log.Starting("Main.DrawPayline").size(), paylines);
        // One overlay for each of the award's two cells.
        EXPECT_EQ(testHost.log.Starting("Main.DrawSprite BG").size(), overlays);
    }
}

TEST_F(ArchivedWinCycle, ASuperSymbolPlaysItsWinCycleMovieOnceHoweverManyOfItsCellsWin) {
    OneSuperSymbol();
    testHost.main.sprites.insert("M1");
    winCycle.HideStatics = true;
    // Three of its cells and one of no super symbol.
    const Award award = Line(10, {1}, {{0, 0}, {1, 0}, {0, 1}, {2, 0}});
    // The second frame shows that the movie is limited to once a frame, not once altogether: the
    // set of super symbol movies must be empty again after each draw.
    for (int frame = 0; frame < 2; ++frame) {
        testHost.printed.clear();
        testHost.log.clear();
        winCycle.DrawAward(award);
        EXPECT_THAT(Printed("super"), ElementsAre("super M1_2x2WinCycle 1 1"));
        // Cell {2, 0} is reel 3, row 1, and so lies at 300, 100, outside the two-by-two symbol
        // that starts at reel 1, row 1.
        EXPECT_THAT(testHost.log.Starting("Main.DrawSprite"), Contains("Main.DrawSprite M1 300 100 10"))
            << "the cell of no super symbol blinks";
        EXPECT_TRUE(SuperMovies(game).SuperSymbolMovies.empty());
    }
    EXPECT_FALSE(utility.SymbolAttr()[1][1].show);
    // An ended movie loops.
    game.Ext<WinFlow>().superPlays = false;
    testHost.log.clear();
    winCycle.DrawAward(award);
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie"), ElementsAre("Main.RewindMovie M1_2x2WinCycle"));
}

// The super symbol lies over the award's cells and under the continuous animation of the award's movie cells, on the same
// layer, and under the win boxes; its ended movie is rewound with the award's others, at the end.
TEST_F(ArchivedWinCycle, ASuperSymbolIsDrawnAfterTheCellsAndBeforeTheContinuousAnimationAndTheWinBoxes) {
    OneSuperSymbol();
    // Draws through the stage, so that the super symbol lands in the same log as the other draws
    // and its place among them can be checked. Returning false reports the movie as ended, which
    // brings about the rewind at the end.
    game.Symbol->Ext<SuperDraw>().Animate = [](Symbol& self, int reel, int row, std::string_view movie, SuperSize, std::optional<double>,
                                               std::optional<int>) {
        self.game.Stage->DrawMovie(movie, 100.0 * reel, 100.0 * row, self.game.Layer("SymbolAnimation"), 1, 1, {}, nullptr);
        return false;
    };
    testHost.main.movies = {"M1_2x2WinCycle", "M3WinCycle"};
    testHost.main.sprites = {"M1", "WinBox"};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    winCycle.WinBoxSize = {.Width = 100, .Height = 100};
    winCycle.ContinuousAnimation = true;
    // Prepares the M3 cell at reel 3, row 3, which is the award's cell {2, 2}, for the continuous
    // animation.
    utility.AnimateMatrix[3][3] = utility.SymbolAttr()[3][3].winningSymbol = true;
    testHost.now = 10.7;
    // Two cells of the super symbol, one of none and a movie cell.
    winCycle.DrawAward(Line(10, {1}, {{0, 0}, {1, 0}, {2, 0}, {2, 2}}));
    std::vector<std::string> draws;
    // Keeps the draws and rewinds and cuts each line after its second word, so "Main.DrawSprite M1
    // 300 100 10" becomes "Main.DrawSprite M1" and positions do not matter.
    for (const std::string& line : testHost.log.lines)
        if (line.starts_with("Main.Draw") || line.starts_with("Main.RewindMovie"))
            draws.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    EXPECT_THAT(draws, ElementsAre("Main.DrawSprite M1", "Main.DrawSprite M1", "Main.DrawMovie M1_2x2WinCycle", "Main.DrawMovie M3WinCycle",
                                   "Main.DrawSprite WinBox", "Main.DrawSprite WinBox", "Main.DrawSprite WinBox", "Main.DrawSprite WinBox",
                                   "Main.RewindMovie M1_2x2WinCycle"));
    // On equal layers it is the order of the calls that the list above pins down, so moving one of
    // these steps changes what covers what.
    EXPECT_EQ(testHost.main.movieDrawn["M3WinCycle"].layer, testHost.main.movieDrawn["M1_2x2WinCycle"].layer);
}

}  // namespace
}  // namespace rw::test
