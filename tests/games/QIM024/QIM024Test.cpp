#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "features/INAROWBONUS/InARowBonus.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr int B1 = 1;

host::Award AwardOf(std::optional<int> type, int win, List<int> paylines = {}) {
    host::Award award;
    award.type = type;
    award.win = Money(win);
    award.paylines = std::move(paylines);
    return award;
}

struct Order {
    host::Award first, second;
    const char* why;
};

TEST(QIM024Awards, TheBonusSymbolComesFirstThenTheHigherWinThenTheLowerSymbol) {
    Play play(PackConfig("game-QIM024"));
    Game& game = play.game();
    const Order cases[] = {
        {AwardOf(B1, 100), AwardOf(3, 5000, {1, 2}), "a scatter paying less than a line"},
        {AwardOf(B1, 100, {1}), AwardOf(3, 5000, {1}), "a scatter award on a payline"},
        {AwardOf(B1, 500), AwardOf(B1, 100), "two scatter awards by win"},
        {AwardOf(4, 300, {1, 2, 3}), AwardOf(2, 200, {1}), "lines compared whole, never per line"},
        {AwardOf(2, 300), AwardOf(5, 300), "equal wins, the lower symbol"},
        {AwardOf(-1, 300), AwardOf(0, 300), "an award of no symbol before symbols of the same win"},
    };
    for (ParseAwards* parse : {game.MainUtility->parseAwards.get(), game.BonusUtility->parseAwards.get()})
        for (const Order& order : cases) {
            EXPECT_TRUE(parse->SortAwards(order.first, order.second)) << order.why;
            EXPECT_FALSE(parse->SortAwards(order.second, order.first)) << order.why;
        }
}

struct QIM024Play : testing::Test {
    Play play{PackConfig("game-QIM024")};

    double TimeOf(std::string_view text) const {
        for (const std::string& line : play.trace)
            if (line.find(text) != std::string::npos) return std::stod(line.substr(line.find(' ') + 1));
        return -1;
    }
};

// The line of high symbols pays more than the scatters; the summary still takes the scatter award as the trigger.
TEST_F(QIM024Play, TheTriggerBehindALineIsTheActsFirstAwardAndTheBonusEndsWithTheSummary) {
    play.Start("trigger-behind-line");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const host::Act& act = play.game().GameResults["Main"].acts[1];
    ASSERT_GT(act.awards.size(), 1u);
    EXPECT_EQ(act.awards[1].type, B1);
    EXPECT_LT(act.awards[1].win, act.awards[2].win);
    EXPECT_TRUE(play.Until("Bonus:MathSummary", 100000));
}

// The host lists the line award first and the game puts the scatter award before it: the host pays the summary for the
// scatter's lines, as the game counts and shows them, and the round's meters agree with the host.
TEST_F(QIM024Play, TheSummaryIsPaidForTheLinesOfTheAwardThatTheGamePutsFirst) {
    ASSERT_TRUE(play.Enter("trigger-behind-line", "Main:returnFromBonusWinCycle"));
    const dev::SpinRecord& spin = play.session.host.spins().back();
    const int lines = TriggerLines(play.game());
    ASSERT_GT(lines, 1);
    ASSERT_GT(spin.bonusPaid, 0);
    EXPECT_EQ(spin.besideActs, spin.bonusPaid * Money(lines - 1));
    const StageUtility& main = *play.game().MainUtility;
    EXPECT_EQ(main.winMeter, spin.main.win + spin.bonusPaid * Money(lines));
}

TEST_F(QIM024Play, TheIntroPlaysThreeStatesTheLoopTwiceAndTheMusicStartsAsTheIntroSoundEnds) {
    play.Start("trigger-behind-line");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const std::vector<std::string> states = From(play.States(), "Main:winCycle");
    ASSERT_GE(states.size(), 5u);
    const std::string intro = states[1], loop = states[2], outro = states[3];
    EXPECT_EQ(states[4], Cat("Bonus:", outro.substr(5)));
    EXPECT_EQ(states[5], "Bonus:freeSpinMeterRollup");
    // A loop of a second plays twice.
    EXPECT_NEAR(TimeOf(Cat("state ", outro)) - TimeOf(Cat("state ", loop)), 2, 0.05);
    // The sound of a second and a half ends in the intro's main stage: the main stage's music is the bonus's.
    const std::vector<std::string> music = play.Lines({"PlaySound \"Underscore\" loop"});
    ASSERT_FALSE(music.empty());
    EXPECT_THAT(music[0], testing::HasSubstr("Main.PlaySound"));
    EXPECT_NEAR(TimeOf("PlaySound \"Underscore\" loop") - TimeOf("Slot.PlaySound \"TransitionIntro\""), 1.5, 0.05);
    EXPECT_THAT(play.Lines({"SetSoundLoopPoints"})[0], testing::EndsWith(" 500 8000"));
    EXPECT_LT(TimeOf("PlaySound \"Underscore\" loop"), TimeOf(Cat("state ", outro)));
}

// With a sound that outlasts the chain, the bonus stage's start begins the music; the sound's end begins no second copy.
TEST(QIM024LongSound, TheBonusStartsTheMusicOnceWhenTheIntroSoundOutlastsTheChain) {
    Play play(PackConfig("game-QIM024-long-intro-sound"));
    play.Start("trigger-behind-line");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    for (int frame = 0; frame < 1000; ++frame) play.session.Step();
    const std::vector<std::string> music = play.Lines({"PlaySound \"Underscore\" loop"});
    ASSERT_EQ(music.size(), 1u);
    EXPECT_THAT(music[0], testing::HasSubstr("Bonus.PlaySound"));
}

// The chain ends before the sound does: the wait for the sound stays in the per-frame list past the chain and goes when the
// sound ends.
TEST(QIM024LongSound, TheWaitForTheIntroSoundOutlivesTheChainAndEndsWithTheSound) {
    Play play(PackConfig("game-QIM024-long-intro-sound"));
    const List<Ref<SpecialFunction>>& perFrame = play.game().specialFunction->GetspecialFunctionTable();
    play.Start("trigger-behind-line");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const size_t before = perFrame.size();
    while (!play.session.StateName().starts_with("Main:Transition")) play.session.Step();
    play.session.Step();
    EXPECT_EQ(perFrame.size(), before + 1);
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    ASSERT_TRUE(play.game().Slot->IsSoundPlaying("TransitionIntro"));
    EXPECT_EQ(perFrame.size(), before + 1);
    while (play.game().Slot->IsSoundPlaying("TransitionIntro")) play.session.Step();
    play.session.Step();
    EXPECT_EQ(perFrame.size(), before);
}

// An intro whose sound never plays keeps its hook waiting; the next intro replaces it, so one start of the music follows.
TEST(QIM024SilentIntro, AnIntroWithoutItsSoundLeavesOneHookForTheNext) {
    Play play(PackConfig("game-QIM024"));
    Game& game = play.game();
    State& intro = *game.TransitionStates.Find("TransitionIntro");
    const size_t before = game.specialFunction->GetspecialFunctionTable().size();
    intro.OnStateStart(nullptr);
    intro.OnStateStart(nullptr);
    intro.OnStateStart(nullptr);
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable().size(), before + 1);
}

// The template's record with the layout's art sizes and movie offset, the transitions at the reels' corner, grouped
// paylines, and no meters, counters, buttons or symbol offsets; the banner and the message lines stay the template's.
TEST(QIM024Settings, TheLayoutSizesTheArtAndTheTransitionsStandAtTheReelsCorner) {
    Play play(PackConfig("game-QIM024"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(240.0, 240.0));
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.symbolWidth / 240);
    EXPECT_EQ(std::pair(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::pair(-8.0, -8.0));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y),
              std::pair(settings.reelStripStart.x, settings.reelStripStart.y));
    EXPECT_EQ(settings.groupedPaylines, std::optional<bool>(true));
    EXPECT_FALSE(settings.creditMeter || settings.winDisplay || settings.informationMeter || settings.spinsMeter || settings.leftGauge);
    EXPECT_FALSE(settings.doubleUpButton || settings.autoPlayButton);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    ASSERT_TRUE(settings.banner && settings.messageArea);
    EXPECT_EQ(std::pair(settings.banner->x, settings.banner->y), std::pair(200.0, 0.0));
    EXPECT_EQ(settings.messageArea->right.x, 1337);
}

}  // namespace
}  // namespace rw::test
