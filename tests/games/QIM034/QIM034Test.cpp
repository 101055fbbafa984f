/*
 * Plays the game's configuration in a simulated session and checks which transition leads into the
 * bonus, when the stages swap, and how the music and the reel sounds behave. Some tests run a
 * named scenario up to a given state; others set the game's data directly and call a single
 * function. Both mostly judge by the trace, a list of text lines that carry their time, and
 * compare differences between times, so it does not matter when a scenario began.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "families/QIM047/QIM047.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

// Reads the second word of a trace line, the time in seconds: "90 1.5 state Main:idle" gives 1.5,
// as stod stops at the next space.
double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// One spin's result and what must follow from it. Acts count from 1, so act 2 of 2 is the last.
struct Trigger {
    bool involvesCells, hasAward;
    int act, acts;
    const char* transition;
    bool random;
};

TEST(QIM034Lookup, ARandomAwardOnTheSpinsLastActPlaysItsOwnMovie) {
    Play play(PackConfig("game-QIM034"));
    Game& game = play.game();
    // Only the first row has everything the special movie needs: an award, no cells involved, and
    // the last act. The second row shows that RandomBonus depends on the award and not on the act:
    // it is set although the ordinary intro plays.
    const Trigger cases[] = {
        {false, true, 2, 2, "RandomAward", true},
        {false, true, 1, 2, "TransitionIntro", true},
        {true, true, 2, 2, "TransitionIntro", false},
        {false, false, 1, 1, "TransitionIntro", false},
    };
    for (const Trigger& trigger : cases) {
        host::StageResult& result = game.GameResults["Main"];
        // The same game serves all rows, so the acts of the row before must go first.
        result.acts.clear();
        for (int act = 1; act <= trigger.acts; ++act) result.acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
        if (trigger.hasAward) {
            host::Award award;
            award.type = -1;
            if (trigger.involvesCells) award.involved.push_back({});
            result.acts[trigger.act].awards.push_back(award);
        }
        game.MainUtility->CurrentAct = trigger.act;
        EXPECT_EQ(game.Transition->Lookup->Find("Main", "Bonus"), trigger.transition) << trigger.act << trigger.involvesCells;
        EXPECT_EQ(Cascade(*game.MainUtility).RandomBonus, trigger.random);
    }
    // Staying in the main stage has no transition, which the lookup reports as an empty name.
    EXPECT_EQ(game.Transition->Lookup->Find("Main", "Main"), "");
}

TEST(QIM034Transitions, TheRandomAwardAndTheIntroSwapAtOneAndAHalfSeconds) {
    // The second number is the whole length in seconds, from the first transition state to the
    // free spin roll-up.
    for (const auto& [gaffe, end] : {std::pair{"random-award", 2.5}, {"bonus", 4.0}}) {
        Play play(PackConfig("game-QIM034"));
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup", 100000)) << gaffe;
        const std::vector<std::string> states = play.Lines({"state "});
        const auto first =
            std::ranges::find_if(states, [](const std::string& line) { return line.find("state Main:Transition") != std::string::npos; });
        ASSERT_NE(first, states.end());
        const double start = TimeOf(*first);
        // The prefix of a state is the current stage, so the first transition state under "Bonus"
        // marks the swap.
        const auto swap =
            std::ranges::find_if(states, [](const std::string& line) { return line.find("state Bonus:Transition") != std::string::npos; });
        ASSERT_NE(swap, states.end());
        EXPECT_NEAR(TimeOf(*swap) - start, 1.5, 0.05) << gaffe;
        // The last state traced is the roll-up at which the wait above stopped, so its time is the
        // transition's end.
        EXPECT_NEAR(TimeOf(states.back()) - start, end, 0.05) << gaffe;
    }
}

// The game's stage start replaces the framework's: it raises no "OnStageStart:Main" and leaves the spinner section as it is.
TEST(QIM034Music, TheMainMusicWaitsPausedAtBootOnTheBaseLoopAndTheStageStartIsTheGamesAlone) {
    Play play(PackConfig("game-QIM034"));
    ASSERT_FALSE(play.Lines({"Main.PlaySound \"Underscore\" loop"}).empty());
    EXPECT_THAT(play.Lines({"Main.SetSoundLoopPoints"}), testing::Contains(testing::EndsWith(" 1200 8800")));
    EXPECT_FALSE(play.Lines({"Main.PauseSound"}).empty());
    Game& game = play.game();
    EXPECT_FALSE(game.MainUtility->justBootedUp);
    // Static, so that the handler can count without capturing anything.
    static int raised = 0;
    game.Event->Register("OnStageStart:Main", [](Game&, const EventArgs&) { ++raised; });
    // A mark of the test's own: a stage start that rebuilt the section would not keep it.
    game.LYT.Set("SPINNER.MARK", 7);
    game.MainUtility->OnStageStart();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(game.LYT.Int("SPINNER.MARK"), 7) << "the spinner section stays";
    // A bonus music still playing ends with its term.
    game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
    ASSERT_TRUE(game.BonusUtility->UnderscoreVoice);
    // Counted beforehand, because only the one sound added by the next stage start matters.
    const size_t terms = play.Lines({"Bonus.PlaySound \"UnderscoreTerm\""}).size();
    game.MainUtility->OnStageStart();
    EXPECT_EQ(play.Lines({"Bonus.PlaySound \"UnderscoreTerm\""}).size(), terms + 1);
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// The first act sounds the reels; each drop of the cascade its own numbered sound, once.
TEST(QIM034Spin, TheFirstActSoundsTheReelsAndEachDropItsOwnSound) {
    Play play(PackConfig("game-QIM034"));
    play.Round("cascade", 20000);
    const std::vector<std::string> reels = play.Lines({"PlaySound \"ReelSpin\""}), drops = play.Lines({"PlaySound \"DropSymbol1\""});
    ASSERT_EQ(reels.size(), 1u);
    ASSERT_EQ(drops.size(), 1u);
    // The reels must sound before the drop, as the drop belongs to a later act.
    EXPECT_LT(TimeOf(reels[0]), TimeOf(drops[0]));
    EXPECT_FALSE(play.Lines({"console Play Reel Spin Sound: DropSymbol1"}).empty());
    // The layout lets no spin sound trail.
    EXPECT_FALSE(play.Lines({"StopSound \"DropSymbol1\""}).empty());
}

// A host that runs the random award as its own legacy transition: one swap, and the end with the movie.
TEST(QIM034Legacy, TheLegacyRandomAwardSwapsOnceAndEndsWithItsMovie) {
    Play play(PackConfig("game-QIM034"));
    Game& game = play.game();
    // The host needs both halves: the start, run once, and the body, run each frame.
    ASSERT_TRUE(game.SlotStates.Find("RandomAwardStart") && game.SlotStates.Find("RandomAward"));
    static int swaps = 0;
    // Counts and passes the call on; without the second step the stages would not swap at all.
    game.Slot->SwapStages.Wrap([](Previous<&SlotObject::SwapStages> previous, SlotObject& self) {
        ++swaps;
        previous(self);
    });
    // Drops the boot's lines, so the draws and ends found below come from this run.
    play.trace.clear();
    game.Slot->StartTransition("RandomAward");
    // Stops at the first end. At 60 frames a second the 400 steps last over 6 s, ample for a movie
    // of 2.5 s, and keep a transition that never ends from hanging the test.
    for (int step = 0; step < 400 && play.Lines({"transition end"}).empty(); ++step) play.session.Step();
    const std::vector<std::string> draws = play.Lines({"draw Slot.movie \"RandomAward\""}), ends = play.Lines({"transition end"});
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_FALSE(draws.empty());
    // Measured from the movie's first draw, not from the call that started the transition.
    EXPECT_NEAR(TimeOf(ends[0]) - TimeOf(draws[0]), 2.5, 0.05);
    EXPECT_EQ(swaps, 1);
}

}  // namespace
}  // namespace rw::test
