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
        EXPECT_TRUE(play.Lines({Cat("StopSound \"", way.movie, "\"")}).empty()) << way.movie << "'s sound plays on";
    }
}

// The total fades by the layout's OUTRO_FONT_ keys: in from 0.5 s for 1 s, so half strong at 1 s and full at 2 s.
TEST(QIM035Transitions, TheMathScreenShowsTheBonusTotal) {
    Play play(PackConfig("game-QIM035"));
    play.Round("math-screen", 200000);
    const std::vector<std::string> totals = play.Lines({"draw Slot.string \"TotalBonusWin\""});
    ASSERT_GT(totals.size(), 120u);
    EXPECT_THAT(totals[0], HasSubstr(" 0,1,1,1 "));
    EXPECT_THAT(totals[60], testing::AnyOf(HasSubstr(" 0.4999"), HasSubstr(" 0.5,"), HasSubstr(" 0.5000")));
    EXPECT_THAT(totals[120], HasSubstr(" 1,1,1,1 "));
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
    std::vector<std::string> bonus;
    for (const auto& banner : game.BannerManager->BonusBanners)
        if (banner.enabled) bonus.push_back(banner.tag);
    EXPECT_EQ(bonus,
              (std::vector<std::string>{"LogoBanner", "FreeSpins", "3ormore1", "3ormore2", "3InitiatesBanner", "3ormore3", "ScatterPays"}));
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
