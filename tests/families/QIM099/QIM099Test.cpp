#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct Record {
    int reel, segment, length;
    std::string symbol;
    bool operator==(const Record&) const = default;
};

std::vector<Record> Records(Game& game) {
    std::vector<Record> records;
    for (const SuperStack& stack : *game.Utility().stackMovies)
        records.push_back({stack.startReel, stack.startSegment, stack.length, stack.symbolName});
    return records;
}

void Animating(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    ASSERT_TRUE(play.Until("Main:animate", 5000)) << gaffe;
    play.session.Step();
}

// A winning run of one major down a reel is one record; a run whose only win is its top cell, or of a symbol that is no major,
// is none.
TEST(QIM099, WinningRunsOfAMajorBecomeOneRecordEach) {
    struct Case {
        std::string_view gaffe;
        std::vector<Record> records;
    };
    for (const Case& each : {Case{"super-stacks", {{1, 1, 3, "M1"}, {2, 1, 3, "M1"}, {3, 1, 3, "M1"}}},
                             {"two-high", {{1, 2, 2, "M2"}, {2, 2, 2, "M2"}}},
                             {"not-major", {}}}) {
        Play play(PackConfig("family-QIM099"));
        Animating(play, each.gaffe);
        EXPECT_EQ(Records(play.game()), each.records) << each.gaffe;
    }
}

// Each stack's movie, named by its length, stands at its top cell plus the offset of its length, on the stack layer; the
// cells that it covers give up their own movies.
TEST(QIM099, AStackPlaysOneMovieInPlaceOfItsCells) {
    Play play(PackConfig("family-QIM099"));
    Animating(play, "two-high");
    Game& game = play.game();
    const CellPoint& top = game.Settings2->Cell(2, 2);
    EXPECT_THAT(play.Lines({"\"M2SuperStack2\"", fmt::format(" {} {} -3 ", top.x - 40, top.y - 40)}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"M2SuperStack2\""}), Not(IsEmpty())) << "the stack's sound";
    EXPECT_THAT(play.Lines({"movie \"M2\"", fmt::format(" {} ", game.Settings2->Cell(2, 3).x)}), IsEmpty());
}

// The last half second of a stack movie fades it out; once its time is over it stays invisible, however long the state runs.
TEST(QIM099, AStackFadesOutAndStaysInvisible) {
    Play play(PackConfig("family-QIM099"));
    Animating(play, "two-high");
    Game& game = play.game();
    Animate& animate = *game.MainStates.animate;
    const SuperStack stack = game.Utility().stackMovies->front();
    for (const auto& [elapsed, opacity] : {std::pair{1.0, "1,"}, {1.75, "0.5,"}, {3.0, "0,"}}) {
        animate.animatestarttimer = game.Now() - elapsed;
        play.trace.clear();
        SuperStacksOf(animate).DrawSuperStack(stack, "M2SuperStack2", std::nullopt);
        EXPECT_THAT(play.Lines({"\"M2SuperStack2\"", Cat(" ", opacity, "1,1,1 ")}), Not(IsEmpty())) << elapsed;
    }
}

TEST(QIM099, TheFreeGamesPlaceTheirReelsApart) {
    Play play(PackConfig("family-QIM099"));
    Settings& settings = *play.game().Settings_Definition;
    settings.CalculateSettings({3, 3, 3, 3, 3}, "Bonus");
    EXPECT_EQ(settings.Cell(1, 1).x, 170);
    EXPECT_EQ(settings.Cell(1, 1).y, 95);
    settings.CalculateSettings({3, 3, 3, 3, 3}, "Main");
    EXPECT_EQ(settings.Cell(1, 1).x, 160);
}

// With stop delays the reels still land on the act's stops, and reel 1's count does not grow from one spin to the next.
TEST(QIM099, StopDelaysNeitherMisplaceNorLengthenTheSpins) {
    Play play(PackConfig("family-QIM099", "[layout.SPINNER.STOP_DELAY_COUNT]\nREEL1 = \"2\"\nREEL3 = \"3\"\n"));
    Game& game = play.game();
    std::vector<int> counts;
    for (int spin = 0; spin < 3; ++spin) {
        play.Round("super-stacks");
        counts.push_back(game.SpinnerState[1]->currentAdvanceCount);
        EXPECT_EQ(game.SpinnerState[3]->currentAdvanceCount, counts.back() + 3);
        EXPECT_EQ(Records(game).size(), 3u) << "the reels show the act's picture";
    }
    EXPECT_THAT(counts, ElementsAre(counts[0], counts[0], counts[0]));
}

// The family's start sets every reel off at the layout's speed, on the stage's own strips, whatever the spinner's speed and
// strip queries say; a reel without a stop delay from no advance, so that its first pull brings in the strip's first entry,
// and one with a delay from 1, as the common start does, or it would land off the act's stops.
TEST(QIM099, TheStartSpinsFromNoAdvanceAtTheLayoutsSpeedOnTheStagesStrips) {
    Play play(PackConfig("family-QIM099"));
    Game& game = play.game();
    StandardStart& start = game.StandardSpinner->start();
    start.GetSpeed = [](StandardStart&) { return 3.0; };
    start.GetSymbolFromReel = [](StandardStart&, int, int) { return 99; };
    ASSERT_TRUE(play.Enter("super-stacks", "Main:spin"));
    for (int reel = 1; reel <= 5; ++reel) {
        const SpinRecord& record = *game.SpinnerState[reel];
        EXPECT_EQ(record.state, "BuckUp") << reel;
        EXPECT_EQ(record.advances, record.stopDelay == 0 ? 0 : 1) << reel;
        EXPECT_DOUBLE_EQ(record.speed, 1) << reel;
        EXPECT_THAT(record.advanceReelStrip, Not(testing::Contains(99))) << reel;
    }
    EXPECT_EQ(game.SpinnerState[1]->stopDelay, 0);
    ASSERT_TRUE(play.Until("Main:animate", 5000));
    EXPECT_EQ(Records(game).size(), 3u) << "the reels show the act's picture";
}

// The family's start keeps the reel records from spin to spin, with their anticipation flags, and numbers each spin's
// anticipation sounds afresh.
TEST(QIM099, EachStartKeepsTheReelRecordsAndTheirAnticipationFlags) {
    Play play(PackConfig("family-QIM099"));
    Game& game = play.game();
    play.Round("no-win");
    const Ref<SpinRecord> record = game.SpinnerState[2];
    record->anticipating = true;
    game.StandardSpinner->AnticipationNumber = 3;
    play.Round("super-stacks");
    EXPECT_TRUE(game.SpinnerState[2] == record);
    EXPECT_TRUE(game.SpinnerState[2]->anticipating);
    EXPECT_EQ(game.StandardSpinner->AnticipationNumber, 0);
    EXPECT_EQ(Records(game).size(), 3u) << "the reels show the act's picture";
}

TEST(QIM099, TheForegroundLiesOverTheBackgroundOnTouchBuilds) {
    Play play(PackConfig("family-QIM099"), "TABLET/VRX");
    play.session.Step();
    const int background = play.FrameOf("\"Background\""), foreground = play.FrameOf("\"Foreground\" 0 0 65");
    ASSERT_GE(foreground, 0);
    EXPECT_EQ(background, foreground);
}

}  // namespace
}  // namespace rw::test
