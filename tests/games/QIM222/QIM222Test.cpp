#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

TEST(QIM222Settings, TheScalesFollowTheLayoutsArtSizes) {
    Play play(PackConfig("game-QIM222"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 240);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / 200);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.symbolWidth / 448);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, settings.symbolHeight / 400);
}

TEST(QIM222Banners, EachStageCyclesItsEnabledBannersInOrder) {
    Play play(PackConfig("game-QIM222"));
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "3InitiatesBanner", "MP1WildBanner", "MP2WildBanner", "MP3WildBanner"));
    EXPECT_EQ(banners.Current().size(), 9u);
    EXPECT_EQ(banners.Banners.at("Bonus"), (BannerList{{"LogoBanner"}, {"FGBanner"}}));
}

// The frames where the sound was stopped and where it was started.
std::vector<int> FramesOf(const Play& play, std::string_view call) {
    std::vector<int> frames;
    for (const std::string& line : play.Lines({Cat(call, " \"Celebration\"")})) frames.push_back(std::stoi(line));
    return frames;
}

// The movie lasts 0.8 s, the sound 2.5 s: at each end of the movie, and only there, the sound is cut and started again in
// the same frame.
TEST(QIM222Celebration, TheSoundStartsAgainWithEachPassOfTheMovie) {
    Play play(PackConfig("game-QIM222"));
    play.Round("big-win");
    const std::vector<int> stops = FramesOf(play, "StopSound"), starts = FramesOf(play, "PlaySound");
    ASSERT_GE(starts.size(), 3u) << "a celebration of several passes";
    std::vector<int> restarts;
    for (const int stop : stops)
        if (std::ranges::count(starts, stop) > 0) restarts.push_back(stop);
    EXPECT_GE(restarts.size(), 2u);
    // Only at the movie's ends: a pass lasts 48 frames.
    for (std::size_t i = 1; i < restarts.size(); ++i) EXPECT_GE(restarts[i] - restarts[i - 1], 40) << restarts[i];
}

// On the beat the starting is the roll-up player's; the game's step still cuts the sound at each end of the movie before
// the celebration ends, and starts nothing itself.
TEST(QIM222Celebration, OnTheBeatTheSoundIsOnlyCutAtEachEndOfTheMovie) {
    Play play(PackConfig("game-QIM222-beats"));
    play.Round("big-win");
    ASSERT_TRUE(CelebrationOnTheBeat(play.game()));
    const int end = play.FrameOf("event CelebrationEnd");
    ASSERT_NE(end, -1);
    const std::vector<int> stops = FramesOf(play, "StopSound"), starts = FramesOf(play, "PlaySound");
    std::vector<int> cuts;
    for (const int stop : stops)
        if (stop < end) cuts.push_back(stop);
    ASSERT_GE(cuts.size(), 2u) << "a celebration of several passes";
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_EQ(std::ranges::count(starts, cuts[i]), 0) << cuts[i];
        if (i > 0) {
            EXPECT_GE(cuts[i] - cuts[i - 1], 40) << cuts[i];
        }
    }
}

}  // namespace
}  // namespace rw::test
