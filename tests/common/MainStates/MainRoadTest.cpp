/*
 * Drives the main stage through a fake host and fake reels, and checks which state follows and
 * what reaches the meters, the messages and the host's log. Road tests store the host's answer
 * with Result, enter a state and step it with Frame; others call one functor directly, such as
 * parseAwards, finishAct or PrepStage. Where a functor answers with a state's name, "invalid"
 * means that the current state stays. List counts from 1 while an award's involved cells count
 * from 0, so cell {1, 1} is VisibleSymbols[2][2]. By default the reels land on the third frame,
 * counting the one that starts them.
 */
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Sound.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "tests/common/MainStates/MainRoad.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// A paid spin from idle to the win cycle: the meters before, during and after the spin, and the spin's phases.
TEST_F(MainRoadTest, ASmallScatterWinGoesFromIdleThroughTheSpinToTheWinCycle) {
    // A win of 50 is half the bet of 100, so the road leads to winCycle and not to animate; the
    // printed line at the end confirms that reason.
    Result({ActOf(50, {ScatterAward(50, 4)})});
    std::vector<std::string> events;
    // Both listeners write into the fake reels' own call list, so a single list proves the order:
    // the reels start before the event is raised.
    game.Event->Register("SpinStateStarted", [](Game& game, const EventArgs&) { game.Ext<FakeReels>().calls.push_back("Started"); });
    game.Event->Register("SpinStateEnded", [](Game& game, const EventArgs&) { game.Ext<FakeReels>().calls.push_back("Ended"); });
    StageUtility& main = *game.MainUtility;

    game.CurrentMainState = game.MainStates.Find("idle");
    EXPECT_EQ(Frame(), "idle") << "idle never leaves by itself";
    // Calling newBet takes the bet and sends the request to the host, so the credits and the
    // DoGame entry change before the spin state has run a frame. Its return value is the name of
    // the state to enter.
    game.CurrentMainState = game.MainStates.Find((*main.newBet)());
    EXPECT_EQ(game.CurrentMainState->Name, "spin");
    EXPECT_EQ(main.credits, 100000 - 100);
    EXPECT_EQ(main.winMeter, 0);
    EXPECT_THAT(testHost.log.Starting("DoGame"), ElementsAre("DoGame Main"));

    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Started"));
    // The starting frame already counted to 1. This one reaches 2, and the next reaches
    // framesToLand, 3, and leaves.
    EXPECT_EQ(Frame(), "spin");
    EXPECT_EQ(main.credits, 100000 - 100) << "nothing is won before the reels stop";
    EXPECT_EQ(Frame(), "winCycle");
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Started"));
    // The frame that lands the reels only selects winCycle. "Ended" shows up one frame later, so
    // code that listens for it runs after the awards were parsed.
    EXPECT_EQ(Frame(), "winCycle");
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Started", "Ended"));

    EXPECT_EQ(main.credits, 100000 - 100 + 50);
    EXPECT_EQ(main.winMeter, 50);
    EXPECT_EQ(game.MainStates.winCycle->totalWin, 50);
    // An index above 0 marks a roll-up in progress; slamming one sets it back to 0.
    EXPECT_TRUE(game.RollupPlayer->index > 0);
    EXPECT_EQ(main.messages.left.text, Cat("SCATTER PAYS ", Money(50)));
    EXPECT_THAT(testHost.printed, testing::Contains("Not enough to animate"));
}

// A progressive that replaced symbols presents itself after the spin, and its lines stay until then.
TEST_F(MainRoadTest, ASpinWithoutAwardsEndsInIdleWithGameOverUnlessAProgressiveIsPending) {
    // The pass without a progressive comes first and ends with a frame in idle, so that the second
    // pass enters spin from another state.
    for (const bool pending : {false, true}) {
        game.PROGRESSIVE_ENABLED = pending;
        game.ProgressiveReplacedSymbols.clear();
        if (pending) game.ProgressiveReplacedSymbols.push_back({.reel = 2, .segment = 1, .SymbolID = 3});
        // A marker text tells a message that was left alone from one that was written again.
        game.MainUtility->messages.right.text = "kept";
        Result({ActOf(0, {})});
        Enter("spin");
        for (int frame = 1; frame < 3; ++frame) EXPECT_EQ(Frame(), "spin");
        EXPECT_EQ(Frame(), pending ? "Progressive" : "idle");
        EXPECT_EQ(game.MainUtility->messages.right.text, pending ? "kept" : "Game Over");
        // The spin starts again only from another state.
        if (!pending) Frame();
    }
    game.PROGRESSIVE_ENABLED = false;
    game.ProgressiveReplacedSymbols.clear();
}

// The act pays 40 but lists no award, so parsing has to build one from captureWin and captureType;
// without it the win cycle would have nothing to present.
TEST_F(MainRoadTest, ACaptureWinMakesAnActWithoutAwardsParseOne) {
    Result({ActOf(40, {})});
    game.CurrentAct().captureWin = 40;
    game.CurrentAct().captureType = 6;
    Enter("spin");
    Reels().framesToLand = 1;
    EXPECT_EQ(Frame(), "winCycle");
    ASSERT_EQ(game.CurrentAct().awards.size(), 1);
    const Award& capture = game.CurrentAct().awards[1];
    EXPECT_EQ(capture.type, 6);
    EXPECT_EQ(capture.win, 40);
    // Cells count from 0, so {2, 1} is the third reel's middle row, the centre of the 5x3 grid.
    EXPECT_THAT(capture.involved, ElementsAre(host::Cell{2, 1}));
}

// The frame that takes the press still answers "spin"; the state leaves on the frame after it.
TEST_F(MainRoadTest, APressSlamsTheReelsAndTheLastFrameOfASlammedSpinStillCounts) {
    Result({ActOf(0, {})});
    Enter("spin");
    // Ten frames keep the reels from landing by themselves, so only the slam can explain the early
    // end.
    Reels().framesToLand = 10;
    EXPECT_EQ(Frame(), "spin");
    testHost.buttonsReleased.insert(MOUSE_LEFT);
    testHost.now = 0.5;
    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Slam"));
    EXPECT_EQ(game.MainStates.spin->SlamTime, 0.5);
    // The fake slam sets the frame count to 10, so the next Update counts 11, finds it at or above
    // framesToLand and reports a landing.
    EXPECT_EQ(Frame(), "idle");
}

// Beat sync: the state leaves one frame after the underscore's beat changes, never on the frame the reels stop.
TEST_F(MainRoadTest, WithBeatSyncTheSpinWaitsForTheNextBeat) {
    Result({ActOf(0, {})});
    game.LYT.Set("SOUND.UNDERSCORE_ANIMATION_BEAT_SYNC", "TRUE");
    // 120 beats a minute make 60000 / 120 = 500 milliseconds a beat, the value expected in mspb
    // below.
    testHost.scene["SOUND/UNDERSCORE_BASE_BPM"] = "120";
    Enter("spin");
    // With the reels down on the first frame, the beat is all that can hold the state.
    Reels().framesToLand = 1;
    // The beat follows the fake reels' frame count instead of a clock: it is 1 for frames 1 to 3
    // and becomes 2 on frame 4, so the state leaves on frame 5.
    game.Sound->GetCurrentBeat = [](Sound& self, std::string_view, double) { return self.game.Ext<FakeReels>().frames > 3 ? 2 : 1; };
    EXPECT_EQ(Frame(), "spin");
    EXPECT_EQ(game.MainStates.spin->mspb, 500);
    EXPECT_EQ(Frame(), "spin");
    EXPECT_EQ(Frame(), "spin");
    EXPECT_EQ(Frame(), "spin") << "the beat changed in this frame";
    EXPECT_EQ(Frame(), "idle");
}

// The state that the awards lead to, as the spin's peek and award parsing choose it.
TEST_F(MainRoadTest, TheAwardsChooseThePresentationState) {
    struct Case {
        const char* what;
        Act act;
        bool preShow;
        const char* state;
    };
    // A type 1 award that pays nothing, together with a next stage, makes a trigger. The next
    // stage matters: a type 1 award without it does not ring the bell.
    Act bonus = ActOf(0, {ScatterAward(0, 1)});
    bonus.nextStageKey = "Bonus";
    // The award names no paylines and the act carries a ways map. The pre-show setting is on for
    // this case and still has no effect.
    Act ways = ActOf(60, {LineAward(60, {})});
    ways.ways = std::map<int, int>{{3, 2}};
    const Case cases[] = {
        {"a bonus trigger below the bet rings the bell", bonus, false, "bell"},
        {"a win above the bet animates", ActOf(200, {LineAward(200, {1})}), true, "animate"},
        {"a line win with the pre-show on", ActOf(60, {LineAward(60, {1})}), true, "preShow"},
        {"a line win without it", ActOf(60, {LineAward(60, {1})}), false, "winCycle"},
        {"scatter wins only", ActOf(60, {ScatterAward(60, 4)}), true, "winCycle"},
        {"a ways act never pre-shows", ways, true, "winCycle"},
    };
    for (const Case& test : cases) {
        Result({test.act});
        game.LYT.Set("PRESENTATION.PRESHOW.SHOW", test.preShow);
        game.MainUtility->CurrentAct = 1;
        // The peek has to run before parsing, because parsing sorts the act's awards in place and
        // the peek would then no longer see the host's order.
        EXPECT_EQ(game.MainStates.spin->peekParseAwards(), test.state) << test.what;
        EXPECT_EQ((*game.MainUtility->parseAwards)(), test.state) << test.what;
    }
}

// Peek and parse can disagree on one act. The line award leads in the host's order and gives
// winCycle; sorting moves the type 1 award to the front, and parsing then answers animate. Code
// that uses the peek must not assume that parsing will choose the same state.
TEST_F(MainRoadTest, ThePeekSeesTheHostsOrderAndParsingTheSortedOne) {
    Result({ActOf(60, {LineAward(60, {2}), ScatterAward(0, 1)})});
    EXPECT_EQ(game.MainStates.spin->peekParseAwards(), "winCycle");
    EXPECT_EQ((*game.MainUtility->parseAwards)(), "animate");
    EXPECT_EQ(game.CurrentAct().awards[1].type, 1);
}

// Presentation order. The comparator is no strict weak order, so the list keeps every award whatever it meets.
TEST_F(MainRoadTest, AwardsAreSortedIntoPresentationOrder) {
    struct Case {
        const char* what;
        bool grouped;
        List<Award> awards;
        List<rw::Money> wins;
        List<int> firstLines;
    };
    // Without grouping, awards compare by win per line: 300 over three lines is 100 a line and
    // comes after 150 on one line. With grouping the whole win counts, so 200 over two lines
    // leads. An empty wins list means that the case checks just the number of awards.
    const Case cases[] = {
        {"equal wins per line: the higher line first", false, {LineAward(100, {3}), LineAward(100, {7})}, {100, 100}, {7, 3}},
        {"the higher win per line first", false, {LineAward(300, {1, 2, 3}), LineAward(150, {4})}, {150, 300}, {4, 1}},
        {"the bonus symbol's award first", false, {LineAward(500, {1}), ScatterAward(0, 1)}, {0, 500}, {0, 1}},
        {"grouped: the higher win, then the lower type",
         true,
         {LineAward(100, {1}, 5), LineAward(100, {2}, 2), LineAward(200, {3, 4})},
         {200, 100, 100},
         {3, 2, 1}},
        {"mixed kinds keep every award",
         false,
         {ScatterAward(80, 4), LineAward(100, {2}), ScatterAward(90, 5), LineAward(100, {9})},
         {},
         {}},
    };
    for (const Case& test : cases) {
        Result({ActOf(1, test.awards)});
        game.LYT.Set("WINCYCLE.GROUP_PAYLINES", test.grouped);
        (*game.MainUtility->parseAwards)();
        const List<Award>& sorted = game.CurrentAct().awards;
        ASSERT_EQ(sorted.size(), test.awards.size()) << test.what;
        // Indexes run from 1, and an empty wins list skips the loop.
        for (int index = 1; index <= test.wins.size(); ++index) {
            EXPECT_EQ(sorted[index].win, test.wins[index]) << test.what;
            // A scatter award has no paylines, so ValueOr yields 0 for it, as the bonus case
            // expects.
            EXPECT_EQ(sorted[index].paylines.ValueOr(1), test.firstLines[index]) << test.what;
        }
    }
}

// The win sound: the first award with a sound plays it, and a wild among the cells stands for it.
TEST_F(MainRoadTest, TheWinSoundIsTheFirstThatExistsAndAWildStandsForIt) {
    // The host knows two sounds. The first award, type 2, has none, so the search moves on to the
    // type 4 award, whose sound is M3, and highestWin takes that type.
    testHost.main.sounds = {"M3", "WW"};
    StageUtility& main = *game.MainUtility;
    Result({ActOf(60, {LineAward(60, {1}, 2), LineAward(30, {2}, 4)})});
    ParseAwards& parse = *main.parseAwards;
    parse.AudioControl(game.CurrentAct().awards);
    EXPECT_EQ(parse.winSound, "M3");
    EXPECT_EQ(main.highestWin, 4);
    EXPECT_EQ(main.CurrentAward, 1);
    EXPECT_FALSE(parse.winSymbols);

    // Symbol 0 is the wild. The fixture fills the grid with reel + segment, 2 to 8, so no wild
    // exists until this cell is set. It is cell {1, 1} of the first award, which now has a sound,
    // and the second is no longer reached.
    main.VisibleSymbols[2][2] = 0;
    parse.AudioControl(game.CurrentAct().awards);
    EXPECT_EQ(parse.winSound, "WW") << "the first award's cells hold the wild";

    // Cells outside the grid are skipped.
    game.CurrentAct().awards[1].involved.push_back({9, 9});
    // With no sounds left the search must clear winSound; a leftover "WW" would show that the
    // earlier result was kept.
    testHost.main.sounds.clear();
    parse.AudioControl(game.CurrentAct().awards);
    EXPECT_EQ(parse.winSound, "");
}

// Parsing a trigger does more than choose the state: it marks the winning cells, plays the bell
// and writes the banner text.
TEST_F(MainRoadTest, TheBellMarksTheWinnersAndHoldsTheFreeGamesBanner) {
    Act act = ActOf(0, {ScatterAward(0, 1)});
    act.nextStageKey = "Bonus";
    Result({act});
    // A movie exists for reel 1 alone. Both scatter cells, {0, 0} and {2, 2}, count as winners,
    // but only the one on reel 1 is marked as animated.
    game.MainStates.animate->GetMovieForPosition = [](Animate&, int reel, int) -> std::optional<std::string> {
        return reel == 1 ? std::optional<std::string>("B1") : std::nullopt;
    };
    EXPECT_EQ((*game.MainUtility->parseAwards)(), "bell");
    StageUtility& main = *game.MainUtility;
    EXPECT_TRUE(main.SymbolAttr()[1][1].win);
    EXPECT_TRUE(main.SymbolAttr()[1][1].animatedWin);
    EXPECT_TRUE(main.SymbolAttr()[3][3].win);
    EXPECT_FALSE(main.SymbolAttr()[3][3].animatedWin);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound Bell"));
    EXPECT_EQ(main.highestWin, 1);
    EXPECT_EQ(main.messages.left.text, "FREE GAMES AWARDED!");
}

// The argument says whether the player pressed, which decides between waiting and moving on.
struct FinishActTest : MainRoadTest {
    std::string Finish(bool user) { return (*game.MainUtility->finishAct)(user); }
};

// One press does one thing. The first ends the running roll-up and keeps the state; a second is
// needed to bet again, so a player who hurries the count does not start a spin by accident.
TEST_F(FinishActTest, APressWhileTheRollupRunsSlamsItAndTheNextStartsTheNextSpin) {
    Result({ActOf(500, {LineAward(500, {1})})});
    game.RollupPlayer->Start(500, 100);
    EXPECT_EQ(Finish(true), "invalid");
    EXPECT_EQ(game.RollupPlayer->index, 0);
    // No roll-up is running any more, so this shows that the last act does not move on without a
    // press.
    EXPECT_EQ(Finish(false), "invalid") << "the last act waits for the player";
    EXPECT_EQ(Finish(true), "spin");
    EXPECT_THAT(testHost.log.Starting("DoGame"), ElementsAre("DoGame Main"));
}

// Acts left in the same result play without a press and without a new bet.
TEST_F(FinishActTest, AFurtherActFollowsOnceTheRollupHasEnded) {
    Result({ActOf(0, {}), ActOf(0, {})});
    EXPECT_EQ(Finish(false), "spin");
    EXPECT_TRUE(game.MainUtility->isRespin);
    EXPECT_THAT(testHost.printed, testing::Contains("Next Act: 1 out of 2"));
    // finishAct only sets isRespin. The spin state's first frame moves CurrentAct from 1 to 2 and
    // clears the flag, so the act number must not be read as advanced before then.
    Enter("spin");
    Frame();
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    EXPECT_FALSE(game.MainUtility->isRespin);
}

// While DELAY_TRANSITION is set, even a press neither leaves the state nor sends a new request,
// which would replace the result that still owes the bonus. Once it is released, the transition
// starts without a press.
TEST_F(FinishActTest, ABonusTriggerStartsItsTransitionUnlessOneIsHeld) {
    Act act = ActOf(0, {ScatterAward(0, 1)});
    act.nextStageKey = "Bonus";
    Result({act});
    game.DELAY_TRANSITION = true;
    EXPECT_EQ(Finish(true), "invalid") << "a held transition keeps the act from a new spin";
    EXPECT_TRUE(testHost.log.Starting("DoGame").empty());
    game.DELAY_TRANSITION = false;
    EXPECT_EQ(Finish(false), game.TransitionLookup("Main", "Bonus"));
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound UnderscoreTerm"));
}

// A name that matches a main state is returned as the next state. Another name is passed to the
// host, and "invalid" keeps the current state meanwhile.
TEST_F(FinishActTest, ATransitionWithoutAStateIsTheHostsAndARetriggerKeepsTheMusic) {
    Result({ActOf(0, {})});
    FinishAct& finish = *game.MainUtility->finishAct;
    EXPECT_EQ(finish.HandleTransition("Retrigger"), "Retrigger");
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty()) << "a retrigger leaves the underscore playing";
    EXPECT_EQ(finish.HandleTransition("HostsOwn"), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition HostsOwn"));
    // The log still holds both calls, so a single entry proves that the underscore was ended for
    // HostsOwn and not for the retrigger.
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), ElementsAre("Main.PlaySound UnderscoreTerm"));
}

struct MetersTest : MainRoadTest {};

// The win meter takes the win in all five cases, while the credits wait when the roll-up comes
// after the bonus. For a trigger with both modes on, the roll-up before the bonus decides, and the
// credits rise at once.
TEST_F(MetersTest, TheWinReachesTheMetersAsTheRollUpModesSay) {
    struct Case {
        const char* what;
        bool inBonus, intoBonus, pre, post;
        rw::Money credits, winMeter;
    };
    const Case cases[] = {
        {"a main win", false, false, false, false, 1030, 30},
        {"a trigger rolled up after the bonus", false, true, false, true, 1000, 30},
        {"a trigger rolled up before it", false, true, true, true, 1030, 30},
        {"a free spin, rolled up as it goes", true, false, false, false, 1030, 30},
        {"a free spin, rolled up after the bonus", true, false, false, true, 1000, 30},
    };
    for (const Case& test : cases) {
        Act act = ActOf(30, {LineAward(30, {1})});
        if (test.intoBonus) act.nextStageKey = "Bonus";
        Result({act}, test.inBonus ? "Bonus" : "Main");
        game.Stage = test.inBonus ? game.BonusStage : game.MainStage;
        // The bonus stage borrows the main stage's functors here and below, so that both stages
        // book the win through the same code.
        game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
        StageUtility& utility = game.Utility();
        utility.credits = 1000;
        utility.winMeter = 0;
        utility.totalBonusWin = 0;
        utility.GoToWinCycle = game.MainUtility->GoToWinCycle;
        utility.DescribeAward = game.MainUtility->DescribeAward;
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", test.pre);
        game.LYT.Set("PRESENTATION.POST_ROLL_UP", test.post);
        (*utility.GoToWinCycle)();
        EXPECT_EQ(utility.credits, test.credits) << test.what;
        EXPECT_EQ(utility.winMeter, test.winMeter) << test.what;
        // The bonus total grows by the 30 won in a free spin; a trigger in the main stage does not
        // add to it.
        EXPECT_EQ(utility.totalBonusWin, test.inBonus ? 30 : 0) << test.what;
    }
}

TEST_F(MetersTest, TheWinCyclePutsThePaylinesOnTheirLayerUnlessNothingPaysByLine) {
    for (const std::string flags : {"", "Ways", "Scatter"}) {
        testHost.mathFlags["Main"] = flags;
        // The log gathers over the passes, so without this the entry from the first pass would
        // still be found in the later ones.
        testHost.log.clear();
        Result({ActOf(30, {LineAward(30, {1})})});
        (*game.MainUtility->GoToWinCycle)();
        const std::vector<std::string> depth{Cat("Main.SetPaylineDepth ", game.Layer("Payline"))};
        EXPECT_EQ(testHost.log.Starting("Main.SetPaylineDepth"), flags.empty() ? depth : std::vector<std::string>()) << flags;
    }
}

// PrepStage is called on the main stage with the stage being left. It carries the bonus meters
// over and decides how much of the win returnFromBonus still has to present.
TEST_F(MetersTest, AfterTheBonusTheMainMetersTakeTheBonusOnes) {
    StageUtility& main = *game.MainUtility;
    StageUtility& bonus = *game.BonusUtility;
    main.credits = 10000;
    main.winMeter = 100;
    bonus.credits = 10600;
    bonus.winMeter = 600;
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    const Ref<State> next = (*main.PrepStage)(main, *game.BonusStage);
    EXPECT_EQ(next, game.MainStates.Find("returnFromBonus"));
    // The credits start 600 below the host's balance, leaving room for the roll-up to end exactly
    // on it.
    EXPECT_EQ(main.credits, testHost.credits - 600) << "the win rolls up onto the host's balance on the way back";
    EXPECT_EQ(main.winMeter, 600);
    // The main meter already showed 100 before the bonus, so the free games won 600 - 100 = 500.
    EXPECT_EQ(game.MainStates.returnFromBonus->freeGamesWin, 500);

    game.LYT.Set("PRESENTATION.POST_ROLL_UP", false);
    game.LYT.Set("PRESENTATION.PRE_ROLL_UP", true);
    const Ref<State> transition = game.Make<State>("Mathscreen");
    // A transition that is already running takes precedence over returnFromBonus as the answer,
    // though that state's freeGamesWin is still filled in.
    game.CurrentTransition = transition;
    EXPECT_EQ((*main.PrepStage)(main, *game.BonusStage), transition) << "a running transition chain goes on";
    EXPECT_EQ(main.credits, 10600);
    // With the roll-up before the bonus the whole bonus meter counts. The main meter holds 600 by
    // now, and subtracting it as above would give 0.
    EXPECT_EQ(game.MainStates.returnFromBonus->freeGamesWin, 600);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The fade bounds are fractions of the spin's duration: with 2 seconds, 0.5 and 1.0 mean from
// second 1 to second 2. At 0.5 s nothing happens, at 1.5 s the volume is halfway down at 0.5, and
// at 2.5 s it is set to 0 and the sound stops.
TEST_F(MainRoadTest, TheSpinSoundFadesOverTheLastPartOfTheSpinAndThenStops) {
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_START", 0.5);
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_END", 1.0);
    Spin& spin = *game.MainStates.spin;
    spin.Ext<SpinSound>().SpinSoundName = "ReelSpin1";
    // The table may hold entries of its own, so the test compares with this count and not with
    // zero.
    const int entries = game.specialFunction->GetspecialFunctionTable().size();
    spin.HandleSpinFadeSound();
    EXPECT_EQ(spin.Duration, 2);
    for (const double time : {0.5, 1.5, 2.5}) {
        testHost.now = time;
        game.specialFunction->Update();
    }
    EXPECT_THAT(testHost.log.Starting("Main.S"),
                ElementsAre("Main.SetSoundVolume ReelSpin1 0.5", "Main.SetSoundVolume ReelSpin1 0", "Main.StopSound ReelSpin1"));
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), entries) << "the fade removes itself";

    // With a trail the handler must not add an entry at all; the count is read before any update
    // could have removed one.
    game.LYT.Set("SOUND.SPIN_SOUND.TRAIL", "TRUE");
    spin.HandleSpinFadeSound();
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), entries) << "a trailing sound is not faded";
}

// A replay spins straight away when the reels already stand where the replayed act began.
TEST_F(MainRoadTest, AReplaySetsTheReelsOnlyWhenTheyStandElsewhere) {
    // The stops and replacements that the previous act left behind are compared with those from
    // which the replayed act began. A difference in either means that the reels need setting.
    struct Case {
        const char* what;
        List<int> prevStops;
        std::optional<std::map<int, int>> previousReplacement, replayedBefore;
        bool needsSetting;
    };
    const Case cases[] = {
        {"same stops, no replacements", {0, 1, 2, 3, 4}, {}, {}, false},
        {"a reel elsewhere", {0, 1, 5, 3, 4}, {}, {}, true},
        {"the replacement that the reels show", {0, 1, 2, 3, 4}, std::map<int, int>{{2, 0}}, std::map<int, int>{{2, 0}}, false},
        {"another replacement", {0, 1, 2, 3, 4}, std::map<int, int>{{2, 0}}, std::map<int, int>{{2, 1}}, true},
        {"replacements of which the act knows nothing", {0, 1, 2, 3, 4}, std::map<int, int>{{2, 0}}, {}, true},
    };
    Spin& spin = *game.MainStates.spin;
    for (const Case& test : cases) {
        Act previous = ActOf(0, {});
        // The two sides use different fields: reels is what the previous act left on show, prev is
        // what the replayed act expects to find.
        if (test.previousReplacement) previous.replacement = Act::Replacement{.reels = {*test.previousReplacement}};
        game.MainUtility->newBet->PrevGameResults = previous;
        Act replayed = ActOf(0, {});
        replayed.prevStops = test.prevStops;
        if (test.replayedBefore) replayed.replacement = Act::Replacement{.prev = {*test.replayedBefore}};
        Result({replayed});
        EXPECT_EQ(spin.ReplayReelsNeedSetting(), test.needsSetting) << test.what;
    }
    game.MainUtility->newBet->PrevGameResults.reset();
    EXPECT_TRUE(spin.ReplayReelsNeedSetting()) << "without a previous act the reels are set";
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// A state inserted after the spin that takes the act presents first; award parsing runs when it ends.
TEST_F(MainRoadTest, AStateInsertedAfterTheSpinTakesTheAwardsFirst) {
    Result({ActOf(50, {ScatterAward(50, 4)})});
    const Ref<InsertedState> inserted = game.Make<InsertedState>("Inserted");
    // The state steps in only when winCycle comes next; other destinations would pass it by.
    inserted->EntryCondition = [](InsertedState&, std::string_view next) { return next == "winCycle"; };
    game.MainStates.Add(inserted);
    Spin& spin = *game.MainStates.spin;
    spin.ShadowStates.push_back("Inserted");

    // The answer names the usual destination, but parsing is put off: it is stored in the inserted
    // state's afterFunctor, and the win meter stays at 0 until that is called.
    EXPECT_EQ(spin.DetermineNextState(), "winCycle");
    EXPECT_EQ(game.MainUtility->winMeter, 0) << "the awards are not parsed yet";
    ASSERT_TRUE(inserted->afterFunctor);
    // The same name now resolves to the inserted state, which is how it gets in front of winCycle
    // without the spin knowing about it.
    EXPECT_EQ(spin.DeriveNextState("winCycle"), inserted);
    EXPECT_EQ(inserted->afterFunctor(), "winCycle");
    EXPECT_EQ(game.MainUtility->winMeter, 50);
}

// Two layers whose acts follow one another in the spin state each wrap its return: the spin starts again once, not twice.
TEST_F(MainRoadTest, LayersThatEachRestartTheSpinInPlaceRestartItOnce) {
    Spin& spin = *game.MainStates.spin;
    // Wrapping twice imitates two independent layers. The inner and the outer wrapper both see the
    // spin's name, so a plain restart in each would start the reels twice.
    spin.ReturnToSpin.Wrap(ReturnToSpinInPlace);
    spin.ReturnToSpin.Wrap(ReturnToSpinInPlace);
    std::vector<std::string>& calls = game.Ext<FakeReels>().calls;
    // Another state's name passes through both wrappers without touching the reels.
    spin.ReturnToSpin("idle");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 0);
    spin.ReturnToSpin(spin.Name);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 1);
    EXPECT_EQ(spin.restartsInPlace, 1);
}

}  // namespace
}  // namespace rw::test
