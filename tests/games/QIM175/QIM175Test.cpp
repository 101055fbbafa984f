#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::string_view Play_ = "Main.PlaySound \"ExtendedReelSpin\"";
constexpr std::string_view Stop = "Main.StopSound \"ExtendedReelSpin\"";
constexpr std::string_view Seek = "Main.SetSoundPosition \"ExtendedReelSpin\"";

// Two quick losing spins share one loop; a win cuts it at the place animate found, and the next spin resumes there.
TEST(QIM175ExtendedReelSpin, OneLoopAcrossSpinsResumedWhereTheWinCutIt) {
    Play play(PackConfig("game-QIM175"));
    play.Round("no-win");
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(1));
    EXPECT_THAT(play.Lines({Stop}), IsEmpty());
    play.Round("superstack");
    const std::vector<std::string> stops = play.Lines({Stop});
    ASSERT_THAT(stops, Not(IsEmpty()));
    EXPECT_LT(play.FrameOf(std::string(Stop)), play.FrameOf("state Main:winCycle"));
    const std::optional<double> kept = play.game().MainUtility->Ext<ExtendedReelSpin>().reelSoundPosition;
    ASSERT_TRUE(kept.has_value());
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(2));
    const std::vector<std::string> seeks = play.Lines({Seek});
    ASSERT_THAT(seeks, SizeIs(1));
    EXPECT_DOUBLE_EQ(std::stod(seeks[0].substr(seeks[0].rfind(' '))), *kept);
    EXPECT_FALSE(play.game().MainUtility->Ext<ExtendedReelSpin>().reelSoundPosition.has_value());
}

// Past the idle limit the loop fades over half a second in idle, stops and forgets a kept place: the next spin starts it
// from its beginning.
TEST(QIM175ExtendedReelSpin, AnIdlePlayerHearsItFadeAndTheNextSpinStartsAfresh) {
    Play play(PackConfig("game-QIM175"));
    play.Round("superstack");
    play.Round("no-win");
    const ExtendedReelSpin& loop = play.game().MainUtility->Ext<ExtendedReelSpin>();
    const double limit = loop.timeSinceReelSpin + 8;
    while (play.game().Now() < limit + 0.7) play.session.Step();
    std::vector<double> volumes;
    for (const std::string& line : play.Lines({"Main.SetSoundVolume \"ExtendedReelSpin\""}))
        volumes.push_back(std::stod(line.substr(line.rfind(' '))));
    ASSERT_THAT(volumes, Not(IsEmpty()));
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    EXPECT_GT(volumes.front(), 0.9);
    EXPECT_FALSE(loop.reelSpinSoundPlaying || loop.reelSpinFading);
    EXPECT_FALSE(loop.reelSoundPosition.has_value());
    const std::size_t seeks = play.Lines({Seek}).size();
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(3));
    EXPECT_THAT(play.Lines({Seek}), SizeIs(seeks));
}

// The free games have no loop: their spin start plays the numbered sound, in turn from 1, or the single one of a random
// kind without waiting for a different draw.
TEST(QIM175ExtendedReelSpin, TheFreeGamesPlayTheNumberedSoundInstead) {
    const struct {
        std::string layout;
        std::vector<std::string> first;
    } cases[] = {{"", {"1", "2", "3", "1"}}, {"[layout.SOUND.SPIN_SOUND]\nTYPE = \"RANDOM\"\nCOUNTER = \"1\"\n", {"1", "1", "1", "1"}}};
    for (const auto& c : cases) {
        Play play(PackConfig("game-QIM175", c.layout));
        play.Round("bonus", 60000);
        std::vector<std::string> numbers;
        for (const std::string& line : play.Lines({"console Play Reel Spin Sound: "}))
            if (numbers.size() < 4) numbers.push_back(line.substr(line.rfind(' ') + 1));
        EXPECT_EQ(numbers, c.first) << c.layout;
        EXPECT_THAT(play.Lines({"Bonus.PlaySound \"ExtendedReelSpin\""}), IsEmpty());
    }
}

}  // namespace
}  // namespace rw::test
