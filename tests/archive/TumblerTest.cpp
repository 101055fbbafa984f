// The older reel tumbler: the fall of a fresh and a continued tumble, its landing and bonus-stop sounds, the slam, the
// layout refresh, and a refill the host has no symbol for.
#include <gmock/gmock.h>

#include "archive/MainStates/Spin.h"
#include "archive/ReelTumbler.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/Wait.h"
#include "host/Mechanisms.h"
#include "tests/archive/Reels.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double SegmentDelay = 0.05;

struct ArchiveTumbler : ArchiveReels {
    StageUtility& main = *game.MainUtility;
    Spinner& tumbler = *game.ReelTumbler;
    OlderTumblerState& state = game.Ext<OlderTumblerState>();

    ArchiveTumbler() {
        main.tumbling = true;
        main.ReelSpinner = game.ReelTumbler;
        game.LYT.Set("TUMBLER.SEGMENT_DELAY", SegmentDelay);
        game.LYT.Set("TUMBLER.GRAVITY", 60);
        game.LYT.Set("TUMBLER.BOUNCE_FACTOR", 0.3);
        for (int reel = 1; reel <= 5; ++reel) {
            game.LYT.Set(Cat("TUMBLER.DIRECTION.REEL", reel), Tree(reel == 2 ? "Up" : "Down"));
            game.LYT.Set(Cat("TUMBLER.START_DELAY.REEL", reel), 0);
        }
        SetStops({0, 0, 0, 0, 0});
    }

    FallingSymbol& Cell(int reel, int segment) { return state.Reel(reel).symbols[segment]; }
    void Start(const Grid<bool>* pops = nullptr) { (*tumbler.Start)(pops); }
    // Frames of a sixtieth of a second until the tumble is done; the frames it took.
    int Tumble(int most = 600) {
        for (int frame = 1; frame <= most; ++frame) {
            testHost.now += 1.0 / 60;
            if ((*tumbler.Update)()) return frame;
        }
        return -1;
    }
    // A second act whose refill the reel picture gives, after a first that popped these cells.
    Grid<bool>& SecondAct(Grid<bool> pops) {
        host::StageResult& result = game.GameResults["Main"];
        result.acts.push_back(result.acts[1]);
        main.CurrentAct = 2;
        return *(result.acts[1].Ext<host::TumbleAct>().pops = std::move(pops));
    }
};

TEST_F(ArchiveTumbler, AFreshTumbleDropsTheWholePictureFromAWindowAwayEdgeCellFirst) {
    Start();
    EXPECT_THAT(testHost.printed, testing::Contains("Fresh Tumble"));
    // "Down": the bottom symbol first; "Up" (reel 2): the top one first.
    for (const auto& [reel, delays] : {std::pair{1, std::vector{3, 2, 1}}, {2, {1, 2, 3}}})
        for (int segment = 1; segment <= 3; ++segment) {
            SCOPED_TRACE(testing::Message() << "reel " << reel << " segment " << segment);
            EXPECT_DOUBLE_EQ(Cell(reel, segment).delay, delays[segment - 1] * SegmentDelay);
            EXPECT_EQ(Cell(reel, segment).howFarAwayItIsNow, 300);
            EXPECT_FALSE(Cell(reel, segment).bounced);
        }
    // The strip from the act's stop, shown at once.
    EXPECT_THAT(main.VisibleSymbols[1], ElementsAre(0, 1, 2));
    EXPECT_EQ(Cell(1, 2).symbolNumber, 1);
}

TEST_F(ArchiveTumbler, AContinuedTumbleClosesThePoppedCellsUpAndDropsNewSymbolsBehind) {
    Start();
    ASSERT_GT(Tumble(), 0);
    // Reel 1 ("Down") pops its bottom cell, reel 2 ("Up") its top one; reel 3 nothing.
    game.GameResults["Main"].acts[1].stops = {0, 0, 0, 0, 0};
    Grid<bool>& pops = SecondAct({{false, false, true}, {true, false, false}, {false, false, false}, {}, {}});
    game.GameResults["Main"].acts[2].stops = {5, 5, 5, 5, 5};
    testHost.log.clear();
    Start(&pops);
    EXPECT_THAT(testHost.printed, testing::Contains("Continue tumbling"));
    const double d = SegmentDelay;
    // Reel 1: its rows 2 and 1 fall one row, row 2's first; the new symbol last, from the act's picture.
    EXPECT_EQ(Cell(1, 3).symbolNumber, 1);
    EXPECT_DOUBLE_EQ(Cell(1, 3).delay, 0);
    EXPECT_EQ(Cell(1, 2).symbolNumber, 0);
    EXPECT_DOUBLE_EQ(Cell(1, 2).delay, d);
    EXPECT_DOUBLE_EQ(Cell(1, 1).delay, 6 * d);
    EXPECT_EQ(Cell(1, 1).symbolNumber, 5) << "the picture's top cell of the act that stops at 5";
    for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(Cell(1, segment).howFarAwayItIsNow, 100);
    // Reel 2 mirrors it: the kept symbols close up to the top, the new one enters at the bottom.
    EXPECT_EQ(Cell(2, 1).symbolNumber, 1);
    EXPECT_EQ(Cell(2, 2).symbolNumber, 2);
    EXPECT_DOUBLE_EQ(Cell(2, 1).delay, 0);
    EXPECT_DOUBLE_EQ(Cell(2, 2).delay, d);
    EXPECT_DOUBLE_EQ(Cell(2, 3).delay, 6 * d);
    EXPECT_EQ(Cell(2, 3).symbolNumber, 7);
    // Reel 3 rests where it is and makes no sound.
    for (int segment = 1; segment <= 3; ++segment) {
        EXPECT_TRUE(Cell(3, segment).bounced);
        EXPECT_EQ(Cell(3, segment).howFarAwayItIsNow, 0);
    }
    EXPECT_THAT(main.VisibleSymbols[1], ElementsAre(5, 0, 1));
    ASSERT_GT(Tumble(), 0);
    EXPECT_EQ(Logged("Main.PlaySound ReelStop1").size(), 3);
    EXPECT_THAT(Logged("Main.PlaySound ReelStop3"), IsEmpty());
}

TEST_F(ArchiveTumbler, EveryLandingPlaysItsReelsStopSoundPannedAcrossTheReels) {
    game.LYT.Set("SOUND.PAN_REEL_STOP", true);
    Start();
    const int frames = Tumble();
    ASSERT_GT(frames, 0);
    const std::vector<std::string> pans{"-1", "-0.5", "0", "0.5", "1"};
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_EQ(Logged(Cat("Main.PlaySound ReelStop", reel)),
                  std::vector<std::string>(3, Cat("Main.PlaySound ReelStop", reel, " pan=", pans[reel - 1])));
    // A slam puts everything in place: done on the next frame, with no more landings.
    Start();
    testHost.log.clear();
    (*tumbler.Slam)();
    EXPECT_EQ(Tumble(), 1);
    EXPECT_THAT(Logged("Main.PlaySound ReelStop"), IsEmpty());
    EXPECT_EQ(main.VisibleSymbols[1][1], 0);
}

TEST_F(ArchiveTumbler, ASmartReelPlaysItsBonusStopOnceAndDucksTheUnderscoreWhileItPlays) {
    testHost.main.sounds.insert({"BonusStop1", "Underscore"});
    // No payline runs through reel 1's middle row.
    game.MainStage->GetPaylines = [](GameStage&) { return List<List<int>>{{1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}}; };
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_SMART", 0.25);
    main.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    for (const bool lineTriggered : {false, true}) {
        SCOPED_TRACE(lineTriggered);
        game.LYT.Set("TUMBLER.SMARTSOUND.SYMBOL.LINE_TRIGGERED", lineTriggered);
        game.Event->Trigger("RefreshLayout");
        Start();
        // The bonus symbol on reel 1's middle row: the intelligent symbols mark its reel.
        state.SmartSoundHandler->smartSound[1] = true;
        testHost.log.clear();
        for (int frame = 0; frame < 600 && !state.Reel(1).smartReel; ++frame) {
            testHost.now += 1.0 / 60;
            (*tumbler.Update)();
        }
        EXPECT_TRUE(state.Reel(1).smartReel);
        if (lineTriggered) {
            EXPECT_THAT(Logged("Main.PlaySound BonusStop1"), IsEmpty());
            continue;
        }
        EXPECT_THAT(Logged("Main.PlaySound BonusStop1"), ElementsAre("Main.PlaySound BonusStop1"));
        testHost.now += 1.0 / 60;
        (*tumbler.Update)();
        EXPECT_THAT(Logged("Main.SetVoiceVolume"), testing::Contains(testing::HasSubstr("0.25")));
        testHost.main.playing.erase("BonusStop1");
        ASSERT_GT(Tumble(), 0);
        EXPECT_EQ(Logged("Main.PlaySound BonusStop1").size(), 1) << "once a tumble";
        EXPECT_THAT(Logged("Main.SetVoiceVolume").back(), testing::HasSubstr(" 1"));
    }
}

// A smart reel stays smart for the rest of its tumble, and its looping movie must not hold the spin.
TEST_F(ArchiveTumbler, ASmartReelsLoopingMovieDoesNotHoldTheTumble) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", Tree("Intro"));
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", Tree("Loop"));
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS", true);
    testHost.main.movies.insert({"B1Intro1", "B1Loop"});
    Start();
    state.SmartSoundHandler->smartSound[1] = true;
    EXPECT_GT(Tumble(), 0);
    EXPECT_TRUE(state.Reel(1).smartReel);
    EXPECT_EQ(Tumble(), 1) << "the loop plays on without holding it";
}

// On a tumbling stage a smart reel whose bonus has no loop stays smart once its intro has played.
TEST_F(ArchiveTumbler, ASmartReelWithoutALoopStaysSmartAfterItsIntro) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", Tree("Intro"));
    testHost.main.movies.insert("B1Intro1");
    testHost.main.movieFrames = 2;
    Start();
    state.SmartSoundHandler->smartSound[1] = true;
    EXPECT_GT(Tumble(), 0);
    for (int frame = 0; frame < 4; ++frame) (*tumbler.Update)();
    EXPECT_FALSE(Logged("Main.DrawMovie B1Intro1").empty());
    EXPECT_TRUE(state.Reel(1).smartReel);
}

TEST_F(ArchiveTumbler, ALayoutRefreshDuringATumbleWaitsForTheNextStart) {
    Start();
    testHost.now += 1.0 / 60;
    (*tumbler.Update)();
    game.LYT.Set("TUMBLER.GRAVITY", 120);
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(game.ReelTumbler->As<OlderReelTumbler>().RefreshLayout);
    EXPECT_EQ(state.Reel(1).gravity, 60) << "the falling symbols keep their layout";
    ASSERT_GT(Tumble(), 0);
    EXPECT_EQ(state.Reel(1).gravity, 60);
    Start();
    EXPECT_FALSE(game.ReelTumbler->As<OlderReelTumbler>().RefreshLayout) << "taken, and cleared";
    EXPECT_EQ(state.Reel(1).gravity, 120);
    EXPECT_EQ(state.Reel(1).symbols.size(), 3) << "filled after it was taken";
    // At rest, a refresh is taken at once.
    ASSERT_GT(Tumble(), 0);
    game.LYT.Set("TUMBLER.GRAVITY", 90);
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(state.Reel(1).gravity, 90);
    EXPECT_TRUE((*tumbler.Update)()) << "records without symbols are done";
}

TEST_F(ArchiveTumbler, ATumbleWithoutGravityIsRefusedNamingTheKey) {
    for (const std::optional<double> gravity : {std::optional<double>(0), std::optional<double>()}) {
        if (gravity)
            game.LYT.Set("TUMBLER.GRAVITY", *gravity);
        else
            game.LYT.Erase("TUMBLER.GRAVITY");
        EXPECT_THAT([&] { game.Event->Trigger("RefreshLayout"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("TUMBLER GRAVITY")));
    }
}

// The spin state times a tumble by its tumbler's records.
TEST_F(ArchiveTumbler, TheSpinTimesATumbleByTheFirstMovingCellFromTheLastReel) {
    OlderSpin& older = game.MainStates.spin->Ext<OlderSpin>();
    Start();
    const std::optional<FallingCell> fresh = older.TumbleCell(nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_DOUBLE_EQ(fresh->delay, 3 * SegmentDelay) << "the last reel's top cell";
    ASSERT_GT(Tumble(), 0);
    Grid<bool>& pops = SecondAct({{true, false, false}, {}, {false, true, false}, {}, {}});
    Start(&pops);
    const std::optional<FallingCell> cell = older.TumbleCell(&pops);
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(cell->delay, 6 * SegmentDelay) << "reel 3's new symbol, the last reel that moves";
    EXPECT_EQ(cell->howFarAwayItIsNow, 100);
}

// A refill cell that the host has no symbol for is reported and dropped in as the host answered; the wait takes the answer.
TEST_F(ArchiveTumbler, ARefillThatTheHostHasNoSymbolForIsReportedAndDroppedInAllTheSame) {
    Start();
    ASSERT_GT(Tumble(), 0);
    Grid<bool>& pops = SecondAct({{false, false, true}, {}, {}, {}, {}});
    game.MainStage->GetReelPicture = [](GameStage&, int act, int reel, int segment) {
        return act == 2 && reel == 1 && segment == 1 ? 65535 : 3;
    };
    EXPECT_NO_THROW(CheckAnswer(*game.MainStates.wait, game.GameResults["Main"]));
    testHost.printed.clear();
    Start(&pops);
    EXPECT_THAT(testHost.printed, testing::Contains("invalid symbol returned from reel 1 stop 1"));
    EXPECT_EQ(Cell(1, 1).symbolNumber, 65535);
    EXPECT_EQ(main.VisibleSymbols[1][1], 65535);
    EXPECT_GT(Tumble(), 0) << "the drop ends once every symbol has landed";
}

}  // namespace
}  // namespace rw::test
