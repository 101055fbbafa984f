// The older reel motion: a held reel loops its strip with its counter brought back into it, a slam leaves the anticipation
// as it is and restores the layout's speed, and a tumbling reel's symbols fall, bounce once and rest.
#include "common/Library/TumbleReel.h"
#include "tests/archive/Reels.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// The three columns are handed to Spin and Slam, which move symbols through them, so they carry
// the reel's picture from one step to the next within a test.
struct ArchiveMotion : ArchiveReels {
    Column above{1}, visible{2, 3, 4}, below{5};

    // A reel that lands at `count` advances, whose strip holds 100 + its entry.
    SpinRecord& Record(int count, std::string_view state = "Advance") {
        const Ref<SpinRecord> record = game.Make<SpinRecord>();
        record->segCount = 3;
        record->currentAdvanceCount = count;
        record->state = state;
        // Starts the record's clock at the present, so that the first Step measures only its own
        // 0.058 seconds.
        record->lastUpdateTime = game.Utility().timer;
        for (int entry = 1; entry <= count; ++entry) record->advanceReelStrip.push_back(100 + entry);
        // The slot keeps the record after the local Ref has gone. A second call puts another
        // record into it, so a reference from an earlier call must not be used after that.
        game.SpinnerState.Grow(1) = record;
        return *record;
    }
    // One frame a little longer than an advance, so that every frame of "Advance" makes one.
    void Step(SpinRecord& record, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            game.Utility().timer += 0.058;
            game.Reel->Spin(record, visible, above, below, nullptr);
        }
    }
    void StepUntilDone(SpinRecord& record) {
        // The limit makes a reel that never lands fail on the expectations that follow instead of
        // hanging the test.
        for (int frame = 0; frame < 1000 && record.state != "Done"; ++frame) Step(record);
    }
};

TEST_F(ArchiveMotion, AHeldReelLoopsItsStripAndLandsWhenItsCounterNextReachesItsCount) {
    SpinRecord& record = Record(10);
    record.dontStop = true;
    // Nine steps leave the counter at 11, one past the count of 10, where a reel that is not held
    // would have landed.
    Step(record, 9);
    EXPECT_EQ(record.state, "Advance") << "held at its landing count";
    EXPECT_EQ(record.advances, 11);
    Step(record);
    EXPECT_EQ(record.advances, 2) << "the pull brings the counter itself back into the strip";
    EXPECT_THAT(above, ElementsAre(102));

    record.dontStop = false;
    // Seven steps take the counter from 2 to 9, one short of the count. The eighth reaches 10 and
    // lands: the newest entry, 110, stands above the window and the older ones run down it.
    Step(record, 7);
    EXPECT_EQ(record.state, "Advance");
    Step(record);
    EXPECT_EQ(record.state, "BounceDown") << "lands at entry 10, as an unheld reel does";
    EXPECT_THAT(visible, ElementsAre(109, 108, 107));
    EXPECT_THAT(above, ElementsAre(110));
    EXPECT_THAT(events, testing::Not(testing::Contains("Spinner:PullNewSymbol"))) << "the older pull raises nothing";
}

// Held at its count, its counter one past it until the next pull brings it round: a slam then must not send it round again.
TEST_F(ArchiveMotion, ASlamOfAHeldReelJustPastItsCountLandsAfterAWindowOfAdvances) {
    SpinRecord& record = Record(30);
    record.dontStop = true;
    Step(record, 29);
    ASSERT_EQ(record.advances, 31);
    game.Reel->Slam(record, visible, above, below);
    // The count less the window's three rows: 30 - 3 = 27. Three more steps then reach 30 and
    // land. Left at 31, the counter would be brought round to the strip's start at the next pull.
    EXPECT_EQ(record.advances, 27);
    Step(record, 3);
    EXPECT_EQ(record.state, "BounceDown");
    EXPECT_THAT(visible, ElementsAre(129, 128, 127));
}

TEST_F(ArchiveMotion, ASlammedReelFinishesBuckingThenMakesAWindowOfAdvancesAtTheLayoutsSpeed) {
    SpinRecord& record = Record(33, "BuckUp");
    // A speed that differs from the layout's, so that the slam's resetting it can be seen.
    record.speed = 0.5;
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    game.AnticipationHandler->antiTrigger = {true, true};
    game.LYT.Set("SPINNER.SPEED", 2.0);
    game.Reel->Slam(record, visible, above, below);
    EXPECT_EQ(record.advances, 30);
    EXPECT_THAT(above, ElementsAre(130)) << "the entering slot takes the strip entry at the counter";
    EXPECT_EQ(record.speed, 2.0);
    EXPECT_THAT(game.AnticipationHandler->antiTrigger, ElementsAre(true, true)) << "a slam clears no anticipation";

    // The layout's speed and the counter are both changed so that a slam that did its work again
    // would show in either.
    game.LYT.Set("SPINNER.SPEED", 5.0);
    record.advances = 20;
    game.Reel->Slam(record, visible, above, below);
    EXPECT_EQ(record.speed, 2.0) << "a second slam changes nothing";
    EXPECT_EQ(record.advances, 20);
    // Puts back the counter from the first slam, so that three advances remain: 130 moves down to
    // the bottom row and 133 ends above the window.
    record.advances = 30;

    StepUntilDone(record);
    EXPECT_THAT(visible, ElementsAre(132, 131, 130));
    // The record was put into BuckUp directly, so the first event is for the next phase. The slam
    // skips none of the phases after it.
    EXPECT_THAT(events, ElementsAre("ReelSpinnerBuckDown 1", "ReelSpinnerAdvance 1", "ReelSpinnerBounceDown 1", "ReelSpinnerBounceUp 1",
                                    "ReelSpinnerDone 1"));
}

TEST_F(ArchiveMotion, ASlamNearTheEndKeepsTheCounterAndAnUpReelTakesTheSymbolBelow) {
    SpinRecord& near = Record(33);
    // The slam's usual place is 33 - 3 = 30, already passed. Moving back to it would lengthen the
    // spin, so the counter stays at 32 and only the entering symbol is set.
    near.advances = 32;
    game.Reel->Slam(near, visible, above, below);
    EXPECT_EQ(near.advances, 32);
    EXPECT_THAT(above, ElementsAre(132));

    SpinRecord& up = Record(33);
    up.direction = "Up";
    up.advances = 5;
    // The slam before this one changed the column above, so both are filled again. An upward reel
    // takes its new symbol from below: the counter goes from 5 to 30, entry 130 goes below, and
    // the 1 above must stay.
    above = {1}, below = {5};
    game.Reel->Slam(up, visible, above, below);
    EXPECT_THAT(below, ElementsAre(130));
    EXPECT_THAT(above, ElementsAre(1));
}

TEST_F(ArchiveMotion, ASlamWithoutALayoutSpeedNamesTheKey) {
    SpinRecord& record = Record(33);
    // The two cases are a key that is absent and a key that is zero; both must raise an error that
    // names it.
    for (const std::optional<double> speed : {std::optional<double>(), std::optional(0.0)}) {
        if (speed)
            game.LYT.Set("SPINNER.SPEED", *speed);
        else
            game.LYT.Erase("SPINNER.SPEED");
        // A record already slammed ignores another slam, so the flag is cleared to let each case
        // reach the check of the speed.
        record.slammed = false;
        try {
            game.Reel->Slam(record, visible, above, below);
            ADD_FAILURE() << "a slam at no speed";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("SPINNER.SPEED"));
        }
    }
}

TEST_F(ArchiveMotion, ReplacedSymbolsEnterAsTheirReplacement) {
    SpinRecord& record = Record(6);
    record.advanceReelStrip = {4, 4, 7, 4, 8, 4};
    // Each 4 in the strip enters as 9 and other symbols stay as they are. The reel lands at entry
    // 6, so the window shows entries 5, 4 and 3, which are 8, 4 and 7 and read 8, 9, 7.
    record.replacementData = std::map<int, int>{{4, 9}};
    StepUntilDone(record);
    EXPECT_THAT(visible, ElementsAre(8, 9, 7));
    EXPECT_THAT(above, ElementsAre(9));
}

struct ArchiveTumble : ArchiveReels {
    // Declared before the reference that is bound to it: members are initialised in the order of
    // their declaration.
    Ref<TumbleReel> owner = game.Make<TumbleReel>();
    TumbleReel& record = *owner;
    TumblingReel& tumbling = game.Reel->Ext<TumblingReel>();

    ArchiveTumble() {
        record.reelIndex = 2;
        record.gravity = 100;
        record.bounceFactor = 0.5;
        record.tumbleStartTime = 0;
        record.lastUpdateTime = 0;
        // Both symbols start 300 away and differ only in their delay, so any difference in when
        // they move comes from the delay.
        record.symbols = {FallingSymbol{.delay = 0, .howFarAwayItIsNow = 300}, FallingSymbol{.delay = 0.2, .howFarAwayItIsNow = 300}};
        record.onTumbleDone = [](TumbleReel& self, int segment) { self.game.Print("touchdown {}", segment); };
    }
    // Moves the game's clock on before the tumble reads it, and answers whether the reel has
    // finished.
    bool Step(double seconds = 1.0 / 60) {
        game.Utility().timer += seconds;
        return tumbling.Tumble(record);
    }
};

TEST_F(ArchiveTumble, EachSegmentWaitsItsDelayTouchesDownOnceAndTheReelFinishesAtRest) {
    // Steps only while the coming frame still ends within the second symbol's delay of 0.2,
    // counted from the start time of 0. The first symbol is already falling meanwhile.
    while (game.Utility().timer + 1.0 / 60 <= 0.2) {
        Step();
        EXPECT_EQ(record.symbols[2].howFarAwayItIsNow, 300) << "before its delay at " << game.Utility().timer;
    }
    int frames = 0;
    while (!Step() && frames < 1000) ++frames;
    EXPECT_TRUE(record.finished);
    // With a bounce factor of 0.5 a symbol comes down again after its first contact, yet each is
    // reported once.
    EXPECT_THAT(testHost.printed, ElementsAre("touchdown 1", "touchdown 2"));
    for (const FallingSymbol& symbol : record.symbols) {
        EXPECT_TRUE(symbol.bounced);
        // Exactly zero, not nearly: a finished symbol is set to its resting place.
        EXPECT_EQ(symbol.howFarAwayItIsNow, 0);
    }
}

TEST_F(ArchiveTumble, ASlamPutsEverySymbolAtRestAndTheReelFinishesAtItsNextStep) {
    tumbling.TumblerSlam(record);
    record.slammed = true;
    for (const FallingSymbol& symbol : record.symbols) {
        EXPECT_TRUE(symbol.slammed && symbol.bounced);
        EXPECT_EQ(symbol.howFarAwayItIsNow, 0);
        EXPECT_EQ(symbol.delay, 0);
    }
    // One short step is enough, although both symbols were 300 away. Nothing is printed, because a
    // slammed symbol reports no touchdown.
    EXPECT_TRUE(Step(0.01));
    EXPECT_THAT(testHost.printed, testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
