#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/Library/Symbol.h"
#include "core/Error.h"
#include "features/STACKANTICIPATION/StackAnticipation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Steps, without a press, until a trace line holds the text; false when it never comes.
bool StepUntil(Play& play, std::string_view text, int frames = 2000) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!play.Lines({text}).empty()) return true;
        play.session.Step();
    }
    return false;
}

SpinRecord& ReelOf(Play& play, int reel) {
    return *play.game().SpinnerState[reel];
}

// A full reel counts aloud only while the count and the reels still to stop exceed THRESHOLD (2 here).
TEST(StackAnticipation, AFullReelCountsAloudOnlyWhileAnAnticipationCanStillFollow) {
    Play play(PackConfig("stackanticipation"));
    Game& game = play.game();
    play.Start("stack-anticipation");
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\""));
    constexpr int M1 = 2;
    struct Case {
        int reel, before;
        bool sounds;
    };
    for (const Case test : {Case{4, 1, true}, Case{4, 0, false}, Case{5, 1, false}, Case{5, 2, true}}) {
        for (int& symbol : game.MainUtility->VisibleSymbols[test.reel]) symbol = M1;
        RunningStackOf(game) = {.runningStack = test.before, .runningStackSymbol = M1};
        const std::string sound = "PlaySound \"SmartSound" + std::to_string(test.before + 1) + "\"";
        const size_t heard = play.Lines({sound}).size();
        CheckRunningStack(game, test.reel);
        EXPECT_EQ(RunningStackOf(game).runningStack, test.before + 1);
        EXPECT_EQ(play.Lines({sound}).size() > heard, test.sounds) << test.reel << " " << test.before;
    }
}

TEST(StackAnticipation, TwoFullReelsSlowTheThirdAndHoldTheRestUntilItLands) {
    Play play(PackConfig("stackanticipation"));
    play.Start("stack-anticipation");
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop2\""));
    // Each full reel counts aloud while an anticipation can still follow.
    EXPECT_EQ(play.FrameOf("PlaySound \"SmartSound1\""), play.FrameOf("PlaySound \"ReelStop1\""));
    EXPECT_EQ(play.FrameOf("PlaySound \"SmartSound2\""), play.FrameOf("PlaySound \"ReelStop2\""));
    EXPECT_EQ(play.FrameOf("PlaySound \"StackAnticipation3\""), play.FrameOf("PlaySound \"ReelStop2\""));
    EXPECT_DOUBLE_EQ(ReelOf(play, 3).speed, 0.6);
    EXPECT_TRUE(ReelOf(play, 3).isAnticipating);
    EXPECT_TRUE(ReelOf(play, 4).dontStop);
    EXPECT_TRUE(ReelOf(play, 5).dontStop);
    EXPECT_EQ(StackRecordOf(play.game()).StackLength[2], 2);
    // The intro, then the movie, over the top of reel 2.
    ASSERT_TRUE(StepUntil(play, "draw Main.movie \"StackAnticipationM1\" 384 85 -9"));
    EXPECT_LT(play.FrameOf("draw Main.movie \"StackAnticipationM1Intro\" 384 85 -9"),
              play.FrameOf("draw Main.movie \"StackAnticipationM1\" "));
    // Reel 3 breaks the stack: reels 4 and 5 stop one after the other.
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\""));
    const int third = play.FrameOf("PlaySound \"ReelStop3\""), fourth = play.FrameOf("PlaySound \"ReelStop4\"");
    EXPECT_LT(third, fourth);
    EXPECT_LT(fourth, play.FrameOf("PlaySound \"ReelStop5\""));
    // The looping movie stops with the anticipated reel.
    for (const std::string& line : play.Lines({"draw Main.movie \"StackAnticipationM1\" "})) EXPECT_LE(std::stoi(line), third) << line;
    EXPECT_THAT(play.Lines({"PlaySound \"StackAnticipation4\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"SmartSound3\""}), IsEmpty());
    // The chain's end takes back the trigger of the reel that started it.
    EXPECT_FALSE(StackRecordOf(play.game()).StackAnticipationTrigger[2]);
}

TEST(StackAnticipation, AFullAnticipatedReelPassesItOnAtTheLongerLengthAndTheLastReelStartsNone) {
    Play play(PackConfig("stackanticipation"));
    Game& game = play.game();
    play.Start("stack-all");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    // Known at the start: the reels after which a stack from reel 1 anticipates, up to the second to last.
    EXPECT_THAT(StackRecordOf(game).StackAnticipationTrigger, ElementsAre(false, true, true, true, false));
    EXPECT_THAT(StackRecordOf(game).StackLength, ElementsAre(0, 2, 3, 4, 0));
    ASSERT_TRUE(StepUntil(play, "PlaySound \"StackAnticipation4\""));
    EXPECT_DOUBLE_EQ(ReelOf(play, 4).speed, 0.5);
    ASSERT_TRUE(StepUntil(play, "PlaySound \"StackAnticipation5\""));
    EXPECT_DOUBLE_EQ(ReelOf(play, 5).speed, 0.4);
    ASSERT_TRUE(StepUntil(play, "PlaySound \"SmartSound5\""));
    EXPECT_THAT(play.Lines({"PlaySound \"StackAnticipation6\""}), IsEmpty());
    // No reel before the first: it never counts as anticipated.
    EXPECT_FALSE(CheckSpinSpeed(game, 1));
    EXPECT_TRUE(play.Until("Main:animate"));
}

TEST(StackAnticipation, ASlamStopsEveryReelAndTheAnticipationSounds) {
    Play play(PackConfig("stackanticipation"));
    play.Start("stack-chain");
    ASSERT_TRUE(StepUntil(play, "PlaySound \"StackAnticipation3\""));
    // Its intro played out, the anticipation shows its movie.
    ASSERT_TRUE(StepUntil(play, "draw Main.movie \"StackAnticipationM1\" "));
    ASSERT_TRUE(play.game().Stage->MovieIsDone("StackAnticipationM1Intro"));
    play.Press();
    play.session.Step();
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_THAT(play.Lines({Cat("StopSound \"StackAnticipation", reel, "\"")}), Not(IsEmpty())) << reel;
    // The movies rewind with their intros.
    EXPECT_FALSE(play.game().Stage->MovieIsDone("StackAnticipationM1Intro"));
    for (int reel = 1; reel <= 5; ++reel) EXPECT_FALSE(ReelOf(play, reel).dontStop) << reel;
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\"", 200));
    EXPECT_THAT(play.Lines({"PlaySound \"StackAnticipation4\""}), IsEmpty());
}

// A reel's top symbol wins when an award is of its type, or when it is wild and the act has any award.
TEST(StackAnticipation, AWildTopSymbolWinsWithAnyAwardOfTheAct) {
    Play play(PackConfig("stackanticipation"));
    Game& game = play.game();
    play.Start("stack-anticipation");
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\""));
    int wild = 0;
    while (wild < 20 && !game.Symbol->Attr(wild, "Wild")) ++wild;
    ASSERT_LT(wild, 20);
    const int plain = wild == 2 ? 3 : 2;
    struct Case {
        int top;
        List<int> awardTypes;
        bool wins;
    };
    for (const Case& test : {Case{wild, {plain}, true}, Case{wild, {}, false}, Case{plain, {plain}, true}, Case{plain, {wild}, false}}) {
        game.MainUtility->VisibleSymbols[1][1] = test.top;
        List<Award>& awards = game.CurrentAct().awards;
        awards.clear();
        for (const int type : test.awardTypes) awards.push_back({.type = type});
        EXPECT_EQ(isWinningSymbolType(game, 1), test.wins) << test.top << " " << test.awardTypes.size();
    }
}

TEST(StackAnticipation, AtOneFixedSpeedAStackKnownAtTheStartAnticipatesAndItsMoviePlaysOnce) {
    Play play(PackConfig("stackanticipation-fixed"));
    play.Start("stack-anticipation");
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop2\""));
    play.session.Step();
    EXPECT_DOUBLE_EQ(ReelOf(play, 3).speed, 0.5);
    // Kept as the feature has it: a trigger known at the start starts the assets a second time in the same stop.
    EXPECT_THAT(play.Lines({"PlaySound \"StackAnticipation3\""}), SizeIs(2));
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\""));
    EXPECT_THAT(play.Lines({"StackAnticipationM1Intro"}), IsEmpty());
    EXPECT_FALSE(play.game().AnticipationHandler->antiMovie[2]);
}

TEST(StackAnticipation, OffForTheStageItStillPreparesEachSpin) {
    Play play(PackConfig("stackanticipation", "[layout.GAME_FEATURE.STACK_ANTICIPATION_CONFIG]\nMAIN = \"FALSE\"\n"));
    Game& game = play.game();
    play.Start("stack-anticipation");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_THAT(StackRecordOf(game).AdvanceCountByStackLength, SizeIs(3));
    ASSERT_TRUE(StepUntil(play, "PlaySound \"ReelStop5\""));
    EXPECT_THAT(play.Lines({"SmartSound"}), IsEmpty());
    EXPECT_THAT(play.Lines({"StackAnticipation"}), IsEmpty());
}

// Without a number, or with one that is no stack length (far below, the spin's start would count up from it for ever).
TEST(StackAnticipation, ALayoutWithoutANumericThresholdStopsWithAnErrorNamingTheKey) {
    for (const std::string_view threshold : {"", "-1e308", "nan", "1e308"}) {
        Play play(
            PackConfig("stackanticipation", Cat("[layout.GAME_FEATURE.STACK_ANTICIPATION_CONFIG]\nTHRESHOLD = \"", threshold, "\"\n")));
        std::string error;
        try {
            play.Start("stack-anticipation");
            for (int frame = 0; frame < 300; ++frame) play.session.Step();
        } catch (const Error& failure) {
            error = failure.what();
        }
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("STACK_ANTICIPATION_CONFIG"), testing::HasSubstr("THRESHOLD"))) << threshold;
    }
}

}  // namespace
}  // namespace rw::test
