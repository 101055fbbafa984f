#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StateTable.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Whole-pixel source sizes for statics and movies alike, drawn at the computed scales; each stage scaled by its own bezel.
TEST(QIM228Settings, OneArtSourceSizeInWholePixelsAndABezelForEachStage) {
    Play play(PackConfig("game-QIM228"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 224.0 / 240);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 168.0 / 180);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").y, 940.0 / 768);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").x, 1400.0 / 1024);
}

struct QIM228Banners : testing::Test {
    Play play{PackConfig("game-QIM228")};
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    WinCycle& winCycle = *game.MainStates.winCycle;

    host::Award AwardOf(std::string_view symbol) {
        for (int type = 0;; ++type)
            if (game.Stage->GetSymbolName(type) == symbol) {
                host::Award award;
                award.type = type;
                return award;
            }
    }
    std::string Showing() { return banners.Current()[banners.currentBanner].tag; }
};

// M1 has win-banner art: held. F9 has none: the hold goes and the rotation moves on from the disabled win banner.
TEST_F(QIM228Banners, AWinBannerShowsOnlyWhereTheStageHasItsArt) {
    const host::Award high = AwardOf("M1"), low = AwardOf("F9");
    winCycle.CycleWinBanner(&high);
    EXPECT_EQ(Showing(), "M1WinBanner");
    EXPECT_TRUE(banners.frozen);
    winCycle.CycleWinBanner(&low);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(Showing(), "LogoBanner");
    // On an enabled banner only the hold is lifted.
    banners.GoTo("WinMore", true);
    winCycle.CycleWinBanner(&low);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(Showing(), "WinMore");
}

// The end of the win cycle lets a held win banner go, except into the level-up pop-up.
TEST_F(QIM228Banners, TheEndOfTheWinCycleReleasesTheBannerUnlessALevelUpFollows) {
    const host::Award high = AwardOf("M3");
    for (const bool levelUp : {true, false}) {
        winCycle.CycleWinBanner(&high);
        const Ref<State> next = game.Make<State>(levelUp ? "levelUp" : "idle");
        winCycle.OnStateEnd(next.get());
        EXPECT_EQ(banners.frozen, levelUp);
        EXPECT_EQ(Showing(), levelUp ? "M3WinBanner" : "LogoBanner");
    }
}

// With every banner of the list disabled, the walk off a disabled one ends after one pass of the list, reported once.
TEST_F(QIM228Banners, AListWithEveryBannerDisabledDoesNotHoldTheGame) {
    for (Banner& banner : banners.Current()) banner.enabled = false;
    const host::Award low = AwardOf("F9");
    winCycle.CycleWinBanner(&low);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(play.Lines({"Trying to switch banners but all banners are disabled!"}).size(), 1u);
    EXPECT_THAT(BannerRotation(banners), testing::IsEmpty());
}

// A spin with both: the win cycle shows the held M1 banner, then goes on past it at the F9 award.
TEST(QIM228Play, TheWinCycleHoldsAndReleasesTheWinBanner) {
    Play play(PackConfig("game-QIM228"));
    BannerManager& banners = *play.game().BannerManager;
    play.Start("win-banner-then-none");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "M1WinBanner");
    bool released = false;
    for (int frame = 0; frame < 20000 && !released && play.session.StateName() == "Main:winCycle"; ++frame) {
        play.session.Step();
        released = !banners.frozen;
    }
    EXPECT_TRUE(released);
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "WinMore", "3InitiatesBonus"));
}

// The x and y of a trace line's draw: the two numbers after its quoted name and text.
std::pair<double, double> DrawnAt(const std::string& line) {
    std::istringstream words(line.substr(line.rfind('"') + 1));
    double x = 0, y = 0;
    words >> x >> y;
    return {x, y};
}

// The count is drawn where the layout places its font, right-aligned: on the held banner, towards its right end.
TEST(QIM228Play, TheSymbolCountStandsOnTheWinBanner) {
    Play play(PackConfig("game-QIM228"));
    play.Start("win-banner-then-none");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    const std::vector<std::string> banners = play.Lines({"draw Main.sprite \"M1WinBanner\""});
    const std::vector<std::string> counts = play.Lines({".string \"BannerFont\" \"5\""});
    ASSERT_FALSE(banners.empty());
    ASSERT_FALSE(counts.empty()) << "five M1 on the line";
    const auto [left, top] = DrawnAt(banners.back());
    const auto [x, y] = DrawnAt(counts.back());
    GameStage& stage = *play.game().Stage;
    EXPECT_GT(x, left + stage.GetSpriteWidth("M1WinBanner") / 2);
    EXPECT_LE(x, left + stage.GetSpriteWidth("M1WinBanner"));
    EXPECT_GE(y, top);
    EXPECT_LT(y, top + stage.GetSpriteHeight("M1WinBanner"));
}

}  // namespace
}  // namespace rw::test
