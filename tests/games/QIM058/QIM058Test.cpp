#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr const char* Scene = R"(
[layout.SYMBOL]
WIDTH = "224"
HEIGHT = "136.4"
[layout.REELS_TOP_LEFT]
X = "150.5"
Y = "60.7"
[layout.DIVIDER]
WIDTH = "6"
)";

std::vector<double> Rows(const Settings& settings, int reel) {
    std::vector<double> rows;
    for (const CellPoint& cell : settings.reel[reel]) rows.push_back(cell.y);
    return rows;
}

TEST(QIM058Settings, TheReelsCentreOnTheMiddleOneOnAFlooredStep) {
    Play play(PackConfig("game-QIM058", Scene));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_THAT(Rows(settings, 3), testing::ElementsAre(60, 196, 332, 468, 604));
    EXPECT_THAT(Rows(settings, 1), testing::ElementsAre(196.4, 332.4, 468.4));
    EXPECT_THAT(Rows(settings, 4), testing::ElementsAre(128.2, 264.2, 400.2, 536.2));
    EXPECT_DOUBLE_EQ(*settings.Cell(3, 1).height, 136);
    EXPECT_DOUBLE_EQ(*settings.Cell(5, 3).height, 136.4);
    EXPECT_THAT(std::vector<double>(settings.dividerX.begin(), settings.dividerX.end()),
                testing::ElementsAre(144.5, 374.5, 604.5, 834.5, 1064.5));
    EXPECT_THAT(std::vector<double>(settings.dividerY.begin(), settings.dividerY.end()), testing::ElementsAre(60, 196, 332, 468, 604));
}

// The family fits the backgrounds to the bezel on the phone alone; the game does on every platform.
TEST(QIM058Settings, BothBackgroundsFitTheBezelOnEveryPlatform) {
    for (const char* platform : {"PROTOTYPE/VRX", "TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("game-QIM058"), platform);
        const Settings& settings = ActiveSettings(play.game());
        for (const char* stage : {"Main", "Bonus"}) {
            EXPECT_EQ(settings.backgroundDimensions.find(stage)->second.Width, 1400) << platform << stage;
            EXPECT_EQ(settings.backgroundOffsets->find(stage)->second.x, 20) << platform << stage;
            EXPECT_DOUBLE_EQ(settings.scale->For(stage).y, 880.0 / 900) << platform << stage;
        }
    }
}

}  // namespace
}  // namespace rw::test
