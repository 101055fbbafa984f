#include "common/Library/Reel.h"
#include "common/Library/ReelStart.h"
#include "common/Library/Settings.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/Library/SpinnerFixture.h"

namespace rw::test {
namespace {

// Five reels of three rows on strips of 20 whose position p holds symbol (p - 1) mod 10; the bonus symbol is 1.
struct ReelSpinnerTest : SpinnerTest {
    ReelSpinnerTest() {
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = 100;
        settings.CalculateSettings({3, 3, 3, 3, 3});
        for (const char* layer : {"SymbolStatic", "OversizedStatic", "OverLayDepth", "SymbolAnimation", "ReelTexture"})
            game.LYT.Set(Cat("LAYERS.", layer), 10);
        ShowStops({0, 0, 0, 0, 0});
        game.Utility().ReelSpinner = game.StandardSpinner;
        for (const char* name : {"ReelSpinnerBuckUp", "ReelSpinnerStart", "ReelSpinnerBounceDown", "ReelSpinnerDone",
                                 "AnticipationTriggered", "AnticipationCancelled"})
            game.Event->Register(name, Callback::Capturing([this](Game& game, const EventArgs& event) {
                                     events.push_back(event.p1.IsAbsent() ? std::string(event.name) : Cat(event.name, " ", event.p1.Int()));
                                     if (event.name == "ReelSpinnerBounceDown") landed.push_back(game.Now() - started);
                                 }));
    }

    StandardSpinner& spinner = *game.StandardSpinner;

    void Start(List<int> stops) {
        SetStops(std::move(stops));
        events.clear();
        landed.clear();
        started = testHost.now;
        (*spinner.Start)();
    }
    bool Frame(double seconds = 1.0 / 60) {
        testHost.now += seconds;
        return (*spinner.Update)();
    }
    // Frames until the spinner reports the spin over.
    int Finish(double seconds = 1.0 / 60) {
        for (int frames = 1; frames < 5000; ++frames)
            if (Frame(seconds)) return frames;
        ADD_FAILURE() << "the reels never stopped";
        return 0;
    }

    // Each reel's column from above the window to below it, as the strips hold it at these stops.
    static std::string Expected(const List<int>& stops) {
        std::string text;
        for (const int stop : stops) {
            if (!text.empty()) text += ' ';
            for (int row = 0; row <= 4; ++row) text += char('0' + Modulo(stop + row - 1, 20) % 10);
        }
        return text;
    }
    std::string Shown() {
        const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
        std::string text;
        for (int reel = 1; reel <= visible.size(); ++reel) {
            if (!text.empty()) text += ' ';
            for (const List<int>* rows : {&visible.Above[reel], &visible[reel], &visible.Below[reel]})
                for (const int symbol : *rows) text += char('0' + symbol);
        }
        return text;
    }
    SpinRecord& Record(int reel) { return *game.SpinnerState[reel]; }
    void Anticipation(std::string_view digits) {
        testHost.scene["SPINNER.ANTICIPATION/ANTICIPATE"] = "TRUE";
        testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = "SYMBOL";
        testHost.scene["SPINNER.ANTICIPATION.SYMBOL/SYMBOL_BY_REEL"] = std::string(digits);
        game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD", 2);
        game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", 0.5);
        game.LYT.Set("SOUND.ANTICIPATION_LENGTH", 1.0);
        for (int reel = 2; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.START_DELAY.REEL", reel), -0.2 * (reel - 1));
    }
    std::vector<std::string> Sounds(std::string_view prefix) {
        std::vector<std::string> sounds;
        for (const std::string& line : testHost.log.lines)
            if (line.find(".PlaySound ") != line.npos && line.find(prefix) != line.npos) sounds.push_back(line);
        return sounds;
    }

    std::vector<std::string> events;
    std::vector<double> landed;
    double started = 0;
};

TEST_F(ReelSpinnerTest, EveryStopLandsInBothDirections) {
    // A short spin makes the least count, tallest reel + 1, whose pulls alone do not fill the window.
    for (const double duration : {2.0, 0.1})
        for (const char* direction : {"Down", "Up"}) {
            game.LYT.Set("SPINNER.DURATION", duration);
            for (int reel = 1; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.DIRECTION.REEL", reel), direction);
            for (int stop = 0; stop < 20; ++stop) {
                const List<int> stops{stop, (stop + 7) % 20, (stop + 13) % 20, 19 - stop, (stop * 3) % 20};
                Start(stops);
                if (duration < 1) {
                    EXPECT_EQ(Record(1).currentAdvanceCount, 4);
                }
                Finish();
                ASSERT_EQ(Shown(), Expected(stops)) << direction << " " << stop << " " << duration;
                EXPECT_EQ(Record(1).direction, direction);
            }
        }
}

// A start leaves the row beside the window as the spin before left it, to slide in first; only at the least count, where no
// pull brings in the strip's first entry, does that entry take the row at once.
TEST_F(ReelSpinnerTest, TheRowBesideTheWindowTakesTheStripsFirstEntryOnlyAtTheLeastCount) {
    struct Case {
        double duration;
        const char* direction;
        bool seeded;
    };
    for (const Case& each : {Case{2.0, "Down", false}, {2.0, "Up", false}, {0.1, "Down", true}, {0.1, "Up", true}}) {
        game.LYT.Set("SPINNER.DURATION", each.duration);
        game.LYT.Set("SPINNER.DIRECTION.REEL1", each.direction);
        ShowStops({0, 0, 0, 0, 0});
        const bool up = std::string_view(each.direction) == "Up";
        const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
        const int before = up ? visible.Below[1][1] : visible.Above[1][1];
        Start({5, 0, 0, 0, 0});
        const int entering = up ? visible.Below[1][1] : visible.Above[1][1];
        const int first = Record(1).advanceReelStrip[1];
        ASSERT_NE(first, before) << each.direction;
        EXPECT_EQ(entering, each.seeded ? first : before) << each.direction << " " << each.duration;
        Finish();
        EXPECT_EQ(Shown().substr(0, 5), Expected({5})) << each.direction << " " << each.duration;
    }
}

// Stop delays on a short spin give reels of 4, 5 and 6 advances, on some of which the row that the start found beside the
// window stays in the column until the landing: every landed column, the rows beside the window too, is the strip's.
TEST_F(ReelSpinnerTest, ShortSpinsWithStopDelaysLandTheWholeColumnOnTheStrip) {
    game.LYT.Set("SPINNER.DURATION", 0.1);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL2", 1);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL3", 2);
    for (const char* direction : {"Down", "Up"}) {
        for (int reel = 1; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.DIRECTION.REEL", reel), direction);
        for (int stop = 0; stop < 20; stop += 3) {
            const List<int> stops{stop, (stop + 7) % 20, (stop + 13) % 20, 19 - stop, (stop * 3) % 20};
            Start(stops);
            ASSERT_EQ(Record(2).currentAdvanceCount, 5);
            ASSERT_EQ(Record(3).currentAdvanceCount, 6);
            Finish();
            ASSERT_EQ(Shown(), Expected(stops)) << direction << " " << stop;
        }
    }
}

TEST_F(ReelSpinnerTest, AReelThatGoesNeitherWayIsAnErrorNamingItsDirection) {
    // Such a reel never advances, so it would rest on the last spin's symbols.
    for (const char* direction : {"-1", "TRUE", "down"}) {
        game.LYT.Set("SPINNER.DIRECTION.REEL3", direction);
        EXPECT_THAT(
            [&] {
                Start({0, 0, 0, 0, 0});
            },
            testing::ThrowsMessage<Error>(testing::HasSubstr(Cat("SPINNER.DIRECTION.REEL3 is \"", direction, "\""))));
    }
}

TEST_F(ReelSpinnerTest, AStripEntryPlacedAfterTheStartLandsAtTheLeastCount) {
    game.LYT.Set("SPINNER.DURATION", 0.1);
    for (const char* direction : {"Down", "Up"}) {
        game.LYT.Set("SPINNER.DIRECTION.REEL1", direction);
        Start({0, 0, 0, 0, 0});
        // As a jackpot symbol is placed on the row that no pull brings in.
        Record(1).advanceReelStrip[1] = 7;
        Finish();
        const List<int>& rows = game.Utility().VisibleSymbols[1];
        EXPECT_EQ(std::string(direction) == "Down" ? rows[3] : rows[1], 7) << direction;
    }
}

TEST_F(ReelSpinnerTest, TheReelsStartTogetherAndLandInTurnByTheirDelays) {
    for (int reel = 2; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.START_DELAY.REEL", reel), -0.2 * (reel - 1));
    Start({3, 4, 5, 6, 7});
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events.front(), "ReelSpinnerBuckUp 1");
    EXPECT_EQ(events.back(), "ReelSpinnerStart");
    for (int reel = 1; reel <= 5; ++reel) {
        // (2 - 0.8 - 0.15) / 0.057, rounded up.
        EXPECT_EQ(Record(reel).currentAdvanceCount, 19);
        EXPECT_EQ(Record(reel).advanceReelStrip.size(), 19);
        EXPECT_EQ(Record(reel).state, "BuckUp");
        EXPECT_DOUBLE_EQ(Record(reel).splineTime, -0.2 * (reel - 1));
    }
    Finish(0.001);
    // A 0.2 s buck and 18 advances of 0.057 s, after each reel's start delay.
    ASSERT_EQ(landed.size(), 5u);
    for (int reel = 1; reel <= 5; ++reel) EXPECT_NEAR(landed[reel - 1], 1.226 + 0.2 * (reel - 1), 0.003) << reel;
    EXPECT_EQ(Shown(), Expected({3, 4, 5, 6, 7}));
}

// A reel's "ReelSpinnerBuckUp" comes as it enters "BuckUp", with its strip built and before it is set off: a reel started
// again alone shows the handler the advances and the slam of the spin before.
TEST_F(ReelSpinnerTest, AReelsBuckUpIsRaisedBeforeTheReelIsSetOff) {
    struct Seen {
        std::string state;
        int advances = 0, strip = 0, count = 0;
        bool slammed = false;
    };
    Start({3, 4, 5, 6, 7});
    Frame();
    (*spinner.Slam)();
    Finish();
    const int landedAdvances = Record(2).advances;
    ASSERT_GT(landedAdvances, 1);
    ASSERT_TRUE(Record(2).slammed);
    game.Event->Register("ReelSpinnerBuckUp", [](Game& game, const EventArgs& event) {
        const SpinRecord& record = *game.SpinnerState[event.p1.Int()];
        game.Ext<Seen>() = {record.state, record.advances, static_cast<int>(record.advanceReelStrip.size()), record.currentAdvanceCount,
                            record.slammed};
    });
    SetStops({3, 8, 5, 6, 7});
    StartReelRecord(spinner.start(), Record(2), testHost.now, 0);
    const Seen& seen = game.Ext<Seen>();
    EXPECT_EQ(seen.state, "BuckUp");
    EXPECT_EQ(seen.strip, seen.count);
    EXPECT_EQ(seen.advances, landedAdvances);
    EXPECT_TRUE(seen.slammed);
    EXPECT_EQ(Record(2).advances, 1);
    EXPECT_FALSE(Record(2).slammed);
}

TEST_F(ReelSpinnerTest, StopDelaysAndSpeedsFollowTheLayout) {
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL1", 2);
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL3", 5);
    game.LYT.Set("SPINNER.START_BOUNCE", true);
    Start({0, 0, 0, 0, 0});
    // The common count is (2 - 0.35) / 0.057 rounded up: 29; reel 1's own delay counts twice, as every reel counts from it.
    EXPECT_EQ(Record(1).currentAdvanceCount, 33);
    EXPECT_EQ(Record(2).currentAdvanceCount, 33);
    EXPECT_EQ(Record(3).currentAdvanceCount, 38);
    Finish();
    EXPECT_EQ(Shown(), Expected({0, 0, 0, 0, 0}));

    // The bonus spins faster with every free spin.
    game.LYT.Set("SPINNER.SPEED_BONUS_INCREMENT", 0.1);
    game.Stage = game.BonusStage;
    game.BonusStage->spinsPlayed = [](GameStage&) { return 4; };
    game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
    ShowStops({0, 0, 0, 0, 0}, "Bonus");
    SetStops({1, 2, 3, 4, 5}, "Bonus");
    (*spinner.Start)();
    EXPECT_DOUBLE_EQ(Record(5).speed, 1.3);
    Finish();
    EXPECT_EQ(Shown(), Expected({1, 2, 3, 4, 5}));
}

TEST_F(ReelSpinnerTest, StopAndSmartSoundsPlayAsEachReelLands) {
    testHost.main.sounds = {"ReelStop1", "ReelStop2", "ReelStop3", "ReelStop4", "ReelStop5", "BonusStop1"};
    game.LYT.Set("SOUND.PAN_REEL_STOP", true);
    testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = "SYMBOL";
    testHost.scene["SPINNER.ANTICIPATION.SYMBOL/SYMBOL_BY_REEL"] = "11111";
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD", 2);
    // The bonus symbol shows on reels 1 and 4.
    Start({0, 3, 3, 9, 3});
    Finish();
    EXPECT_THAT(Sounds("Stop"),
                testing::ElementsAre("Main.PlaySound ReelStop1 pan=-1", "Main.PlaySound BonusStop1", "Main.PlaySound ReelStop2 pan=-0.5",
                                     "Main.PlaySound ReelStop3 pan=0", "Main.PlaySound ReelStop4 pan=0.5", "Slot.PlaySound BonusStop2",
                                     "Main.PlaySound ReelStop5 pan=1"));
    EXPECT_TRUE(spinner.IsSmartReel(1));
    EXPECT_FALSE(spinner.IsSmartReel(2));
    EXPECT_TRUE(spinner.IsSmartReel(4));

    // A replay's seek plays the stop sounds but no smart sound, and anticipates nothing.
    testHost.log.clear();
    game.LYT.Set("SOUND.PAN_REEL_STOP", false);
    (*spinner.Seek)({0, 3, 3, 9, 3}, nullptr);
    Finish();
    EXPECT_EQ(Sounds("Stop").size(), 5u);
    EXPECT_EQ(Sounds("Stop").front(), "Main.PlaySound ReelStop1 pan=0");
    EXPECT_FALSE(spinner.IsSmartReel(1));
}

TEST_F(ReelSpinnerTest, ALandingThatReachesTheThresholdSlowsTheNextReelAndHoldsTheRest) {
    Anticipation("11100");
    testHost.main.sounds = {"Anticipation", "Anticipation1"};
    // The bonus symbol shows on reels 1 and 2.
    Start({0, 0, 3, 3, 3});
    const int advance = game.AnticipationHandler->advance;
    // (1 - 0.15 / 0.5) / (0.057 / 0.5), rounded up.
    EXPECT_EQ(advance, 7);
    while (!Record(2).state.starts_with("Bounce")) Frame();
    EXPECT_THAT(events, testing::Contains("AnticipationTriggered 2"));
    EXPECT_EQ(testHost.printed.back(), "*****Aniticipation triggered on reel 2");
    EXPECT_EQ(Sounds("Anticipation"), std::vector<std::string>{"Main.PlaySound Anticipation1"});
    EXPECT_TRUE(Record(3).anticipating);
    EXPECT_EQ(Record(3).speed, 0.5);
    EXPECT_EQ(Record(3).advances, Record(3).currentAdvanceCount - advance);
    EXPECT_TRUE(Record(4).dontStop);
    EXPECT_TRUE(Record(5).dontStop);

    // The cancel re-arms the anticipation's trigger, zoom and fade.
    ASSERT_TRUE(game.AnticipationHandler->antiTrigger[2]);
    game.Reel->AnimateStartTimer[3] = 0;
    game.Reel->Fade = false;
    game.Reel->FadeStart = 0;
    while (!Record(3).state.starts_with("Bounce")) Frame();
    EXPECT_THAT(events, testing::Contains("AnticipationCancelled 3"));
    EXPECT_FALSE(game.AnticipationHandler->antiTrigger[2]);
    EXPECT_FALSE(game.Reel->AnimateStartTimer.contains(3));
    EXPECT_TRUE(game.Reel->Fade);
    EXPECT_FALSE(game.Reel->FadeStart);
    EXPECT_FALSE(Record(4).dontStop);
    // The held reels stop with the gaps of their start delays: 4 advances after reel 3, then 8 more.
    EXPECT_EQ(Record(4).advances, Record(4).currentAdvanceCount - 4);
    EXPECT_EQ(Record(5).advances, Record(4).advances - 8);
    Finish();
    EXPECT_EQ(Shown(), Expected({0, 0, 3, 3, 3}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "AnticipationTriggered 2"), 1);
}

// A held reel let go with fewer advances to come than its window has rows, as one whose start delay is shorter than the one
// before it is, would land on rows from before the act's: it is let go as a slam would, with its window still to come.
TEST_F(ReelSpinnerTest, AReelLetGoNearItsEndStillLandsOnItsStop) {
    Start({0, 0, 3, 3, 3});
    SpinRecord& record = Record(5);
    while (record.state != "Advance" || record.advances < 2) Frame();
    ReleaseAt(game, record, record.currentAdvanceCount - 1);
    EXPECT_EQ(record.advances, record.currentAdvanceCount - 3);
    Finish();
    EXPECT_EQ(Shown(), Expected({0, 0, 3, 3, 3}));
}

TEST_F(ReelSpinnerTest, AnticipationPassesAlongAChainAndRoundsTheStripWhenFewAdvancesAreLeft) {
    Anticipation("11111");
    game.LYT.Set("SOUND.ANTICIPATION_LENGTH", 10.0);
    Start({0, 0, 3, 3, 3});
    EXPECT_GT(game.AnticipationHandler->advance, Record(3).currentAdvanceCount);
    while (!Record(2).state.starts_with("Bounce")) Frame();
    // The anticipating reel goes round its strip to end on its last entry.
    const SpinRecord& third = Record(3);
    const int strip = third.advanceReelStrip.size();
    EXPECT_EQ(third.currentAdvanceCount % strip, 0);
    EXPECT_EQ(third.currentAdvanceCount - third.advances, game.AnticipationHandler->advance - 1);
    Finish();
    EXPECT_EQ(Shown(), Expected({0, 0, 3, 3, 3}));
    EXPECT_THAT(events, testing::IsSupersetOf({"AnticipationTriggered 2", "AnticipationTriggered 3", "AnticipationTriggered 4"}));
    EXPECT_THAT(events, testing::Not(testing::Contains("AnticipationTriggered 5")));
}

TEST_F(ReelSpinnerTest, ASlamAtAnyFrameLandsTheSameReels) {
    Anticipation("11111");
    testHost.main.sounds = {"Anticipation"};
    const List<int> stops{0, 0, 13, 7, 19};
    // Both ways round, and at the least count, where a slam leaves the fewest advances.
    for (const auto& [direction, duration] : {std::pair{"Down", 2.0}, {"Up", 2.0}, {"Down", 0.1}, {"Up", 0.1}}) {
        game.LYT.Set("SPINNER.DURATION", duration);
        for (int reel = 1; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.DIRECTION.REEL", reel), direction);
        Start(stops);
        const int frames = Finish();
        ASSERT_EQ(Shown(), Expected(stops)) << direction << " " << duration << " not slammed";
        for (int slamAt = 0; slamAt <= frames; slamAt += duration < 1 ? 3 : 7) {
            Start(stops);
            for (int frame = 0; frame < slamAt; ++frame) Frame();
            testHost.log.clear();
            const std::vector<std::string> before = events;
            (*spinner.Slam)();
            EXPECT_THAT(
                testHost.log.Starting("Main.StopSound Anticipation"),
                testing::ElementsAre("Main.StopSound Anticipation", "Main.StopSound Anticipation1", "Main.StopSound Anticipation2",
                                     "Main.StopSound Anticipation3", "Main.StopSound Anticipation4", "Main.StopSound Anticipation5"));
            // A second slam changes nothing that the first did not.
            std::vector<int> advances;
            for (int reel = 1; reel <= 5; ++reel) advances.push_back(Record(reel).advances);
            (*spinner.Slam)();
            for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(Record(reel).advances, advances[reel - 1]);
            const int left = Finish();
            ASSERT_EQ(Shown(), Expected(stops)) << direction << " " << duration << " slammed at frame " << slamAt;
            // A slammed reel needs at most its buck, its window of advances and its bounce.
            EXPECT_LE(left, 40) << slamAt;
            for (std::size_t event = before.size(); event < events.size(); ++event) EXPECT_FALSE(events[event].starts_with("Anticipation"));
        }
    }
}

TEST_F(ReelSpinnerTest, ALayoutRefreshWaitsForTheReelsToRest) {
    // Before the first start there are no records, so none spins: the refresh builds them at once.
    ASSERT_TRUE(game.SpinnerState.empty());
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(game.SpinnerState.size(), 5);
    EXPECT_FALSE(spinner.RefreshLayout);

    Start({0, 0, 0, 0, 0});
    Frame();
    game.LYT.Set("SPINNER.START_BOUNCE", true);
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(spinner.RefreshLayout);
    EXPECT_EQ(Record(1).state, "BuckUp");
    const List<int> strip = Record(1).advanceReelStrip;
    Finish();
    EXPECT_EQ(Record(1).advanceReelStrip, strip);

    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(Record(1).state, "BuckUp");
    EXPECT_TRUE(Record(1).advanceReelStrip.empty());
    // The start rebuilds the records from the layout anyway; the flag stays for the updates of layers that apply it.
    Start({0, 0, 0, 0, 0});
    EXPECT_TRUE(spinner.RefreshLayout);
}

TEST_F(ReelSpinnerTest, ProgressiveSymbolsTakeTheSmartSoundsOfABonusAct) {
    testHost.scene["SPINNER.ANTICIPATION.SYMBOL/TYPE"] = "SYMBOL";
    testHost.scene["SPINNER.ANTICIPATION.SYMBOL/SYMBOL_BY_REEL"] = "11111";
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.THRESHOLD", 1);
    SetStops({0, 0, 0, 3, 3}).nextStageKey = "Bonus";
    game.ProgressiveReplacedSymbols = {{0, 0}, {1, 0}, {2, 0}};
    game.ProgressiveSmartReels = {true, false, true, false, false};
    (*spinner.Start)();
    Finish();
    EXPECT_THAT(Sounds("Smart"),
                testing::ElementsAre("Slot.PlaySound common_ProgressiveSmartSound1", "Slot.PlaySound common_ProgressiveSmartSound2"));
    EXPECT_TRUE(Sounds("BonusStop").empty());

    // Fewer than three leave a bonus act its bonus-stop sounds.
    game.ProgressiveReplacedSymbols.Remove(3);
    testHost.log.clear();
    (*spinner.Start)();
    Finish();
    EXPECT_EQ(Sounds("BonusStop").size(), 3u);
    EXPECT_TRUE(Sounds("Progressive").empty());
}

TEST_F(ReelSpinnerTest, TheUnderscoreDucksUnderAnticipationAndComesBackWithASlam) {
    Anticipation("11111");
    testHost.main.sounds = {"Anticipation", "Anticipation1", "Underscore"};
    game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_ANTICIPATION", 0.25);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_SMART", 0.5);
    Start({0, 0, 3, 3, 3});
    while (!Record(2).state.starts_with("Bounce")) Frame();
    Frame();
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.25);
    (*spinner.Slam)();
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 1);
    Finish();
    EXPECT_EQ(Shown(), Expected({0, 0, 3, 3, 3}));
}

TEST_F(ReelSpinnerTest, SmartMoviesAreRewoundAtEachStartAndPlayTheirIntroThenTheirLoop) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "Loop");
    Start({0, 3, 3, 3, 3});
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie"),
                testing::IsSupersetOf({"Main.RewindMovie B1Intro1", "Main.RewindMovie B1Loop", "Main.RewindMovie B1Intro5"}));
    Finish();

    // Reel 1 shows the bonus symbol in its second row.
    testHost.main.movies = {"Intro1", "Loop"};
    testHost.main.movieFrames = 2;
    testHost.log.clear();
    for (int frame = 0; frame < 6; ++frame) spinner.update().DrawSmartAnimation(1);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"),
                testing::ElementsAre("Main.DrawMovie Intro1", "Main.DrawMovie Intro1", "Main.DrawMovie Loop", "Main.DrawMovie Loop",
                                     "Main.DrawMovie Loop", "Main.DrawMovie Loop", "Main.DrawMovie Loop"));
    // The loop starts again each time it ends.
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie"), testing::ElementsAre("Main.RewindMovie Loop", "Main.RewindMovie Loop"));
}

struct SmartSteps {
    int calls = 0;
};

void CountSmartStep(StandardUpdate& self, int) {
    ++self.game.Ext<SmartSteps>().calls;
}

// The update's smart member is for a layer's own update: the standard one draws smart movies through the reel library only.
TEST_F(ReelSpinnerTest, TheUpdateLeavesItsSmartMemberToLaterLayers) {
    Start({0, 3, 3, 3, 3});
    spinner.update().DrawSmartAnimation = CountSmartStep;
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->smartReel = true;
    Finish();
    Frame();
    EXPECT_EQ(game.Ext<SmartSteps>().calls, 0);
}

struct Handled {
    std::vector<std::string> events;
};

void NoteEvent(Game& game, const EventArgs& event) {
    game.Ext<Handled>().events.emplace_back(event.name);
}

// A layer below the spinner's module binds one handler; one bound after it is the layer's own to register.
void BindEarly(Game& game) {
    game.Ext<SpinnerEventHandlers>().HandleReelSpinningStart = NoteEvent;
}
void BindLate(Game& game) {
    game.Ext<SpinnerEventHandlers>().HandleReelSpinningDone = NoteEvent;
}
const Module bindEarly{"tests/spinner", "Library/IntelliSymbols", BindEarly};
const Module bindLate{"tests/spinner", "Root", BindLate};

TEST(SpinnerEvents, TheModuleRegistersTheHandlersBoundBeforeItLoads) {
    TestHost testHost;
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/spinner"}}});
    game->Event->Trigger("ReelSpinnerStart");
    game->Event->Trigger("ReelSpinnerDone", 1);
    EXPECT_THAT(game->Ext<Handled>().events, testing::ElementsAre("ReelSpinnerStart"));
}

struct Starts {
    int derived = 0;
};

void NoteDerivedStart(Previous<&StandardStart::SpinnerStart> previous, StandardStart& self) {
    ++self.game.Ext<Starts>().derived;
    previous(self);
}

// A layer that derives its own start changes its own steps and leaves the standard start as it was.
TEST_F(ReelSpinnerTest, ADerivedStartRunsItsOwnSteps) {
    const Ref<SpinnerStartStep> derived = extend(spinner.Start);
    derived->As<StandardStart>().SpinnerStart.Wrap(NoteDerivedStart);
    SetStops({1, 2, 3, 4, 5});
    (*derived)();
    EXPECT_EQ(game.Ext<Starts>().derived, 1);
    Finish();
    EXPECT_EQ(Shown(), Expected({1, 2, 3, 4, 5}));
    Start({2, 3, 4, 5, 6});
    EXPECT_EQ(game.Ext<Starts>().derived, 1);
}

}  // namespace
}  // namespace rw::test
