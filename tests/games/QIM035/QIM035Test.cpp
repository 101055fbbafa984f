#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// Each way plays its one movie: the state ends with it, and the stages swap at 1.5 s or with the movie when it is shorter.
TEST(QIM035Transitions, EachWayPlaysItsOneMovieAndSwapsAtOneAndAHalfSecondsOrAtItsEnd) {
    struct Way {
        const char* gaffe;
        const char* movie;
        const char* from;
        const char* to;
        double swap, end;
    };
    for (const Way& way : {Way{"bonus-complete", "TransitionIntro", "Main", "Bonus", 1, 1},
                           {"random-award", "RandomAward", "Main", "Bonus", 1.5, 2.5},
                           {"bonus-complete", "BonusComplete", "Bonus", "Main", 1.5, 2},
                           {"math-screen", "BonusToMathscreen", "Bonus", "Main", 1.5, 3}}) {
        Play play(PackConfig("game-QIM035"));
        play.Round(way.gaffe, 200000);
        const std::vector<std::string> draws = play.Lines({Cat("draw Slot.movie \"", way.movie, "\" 0 0 ")});
        ASSERT_FALSE(draws.empty()) << way.movie;
        const double start = TimeOf(draws.front());
        const std::vector<std::string> states = play.Lines({"state "});
        const auto after = [&](std::string_view stage) {
            for (const std::string& line : states)
                if (TimeOf(line) > start + 0.01 && line.find(Cat("state ", stage, ":")) != std::string::npos) return TimeOf(line) - start;
            return -1.0;
        };
        EXPECT_NEAR(after(way.to), way.swap, 0.05) << way.movie;
        EXPECT_NEAR(TimeOf(draws.back()) - start, way.end, 0.05) << way.movie;
    }
}

TEST(QIM035Transitions, TheMathScreenShowsTheBonusTotal) {
    Play play(PackConfig("game-QIM035"));
    play.Round("math-screen", 200000);
    EXPECT_FALSE(play.Lines({"draw Slot.string \"TotalBonusWin\""}).empty());
}

// The bell froze the banners on the free games awarded; the intro's end lets them cycle again from the first.
TEST(QIM035Banners, TheIntroReleasesTheBannersAndTheBonusCyclesFromItsFirst) {
    Play play(PackConfig("game-QIM035"));
    Game& game = play.game();
    EXPECT_EQ(game.BannerManager->MainBanners[3].tag, "FGAwardedBanner");
    EXPECT_FALSE(game.BannerManager->MainBanners[3].enabled);
    play.Start("bonus-complete");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    EXPECT_FALSE(game.BannerManager->frozen);
    EXPECT_EQ(game.BannerManager->currentBanner, 1);
    EXPECT_EQ(game.BannerManager->BonusBanners.size(), 7);
}

TEST(QIM035Settings, MoviesTakeTheLayoutsScaleAndTheFamilysBonusBezelStays) {
    Play play(PackConfig("game-QIM035"));
    Settings& settings = ActiveSettings(play.game());
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_TRUE(settings.bezel);
    EXPECT_FALSE(settings.Keys.Has("WGBetButton"));
    EXPECT_TRUE(settings.Keys.Has("retriggerScale"));
}

}  // namespace
}  // namespace rw::test
