/*
 * Checks the reel geometry, the console trace of the settings calculation and the background
 * placement that the "game-QIM058" pack yields. Each test builds its own Play and reads the active
 * settings or the trace without playing a round. The first two tests pass a scene with a
 * fractional corner and cell height, so that floored and unfloored values differ; the last passes
 * no scene and varies the platform instead.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/common/Library/CalculationLines.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/games/QIM058/CentredReelsScene.h"

namespace rw::test {
namespace {

TEST(QIM058Settings, TheReelsCentreOnTheMiddleOneOnAFlooredStep) {
    Play play(PackConfig("game-QIM058", CentredReelsScene));
    const Settings& settings = ActiveSettings(play.game());
    // The five-row reel starts at the corner's 60.7 floored to 60 and steps by 136.4 floored to
    // 136.
    EXPECT_THAT(Rows(settings, 3), testing::ElementsAre(60, 196, 332, 468, 604));
    // A shorter reel moves down by half the missing rows at the unfloored height: 60 + 2 / 2 *
    // 136.4 = 196.4 here, and 60 + 136.4 / 2 = 128.2 for four rows. Its step is still 136.
    EXPECT_THAT(Rows(settings, 1), testing::ElementsAre(196.4, 332.4, 468.4));
    EXPECT_THAT(Rows(settings, 4), testing::ElementsAre(128.2, 264.2, 400.2, 536.2));
    EXPECT_DOUBLE_EQ(*settings.Cell(3, 1).height, 136);
    EXPECT_DOUBLE_EQ(*settings.Cell(5, 3).height, 136.4);
    // Nothing is floored across: the first divider lies its own width before the corner, 150.5 -
    // 6, and the next ones follow at 224 + 6.
    EXPECT_THAT(std::vector<double>(settings.dividerX.begin(), settings.dividerX.end()),
                testing::ElementsAre(144.5, 374.5, 604.5, 834.5, 1064.5));
    EXPECT_THAT(std::vector<double>(settings.dividerY.begin(), settings.dividerY.end()), testing::ElementsAre(60, 196, 332, 468, 604));
    // Symbol movies take the layout's scale, not the animation scales of 1.
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.x, 1.25);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.y, 0.75);
}

TEST(QIM058Settings, TheCalculationTracesEachReelCellAndDividerRow) {
    Play play(PackConfig("game-QIM058", CentredReelsScene));
    std::vector<std::string> expected = {"Calculating settings...", "There are 5 reels", "Re-initializing tables...",
                                         "Recalculating reel X and Y offsets...", "There are 5 reels"};
    const int rows[] = {3, 4, 5, 4, 3};
    for (int r = 1; r <= 5; ++r) expected.push_back(Cat("Reel ", r, " has ", rows[r - 1], " segments"));
    // One line for each cell, 3 + 4 + 5 + 4 + 3 = 19, with the symbol and divider widths.
    for (int cell = 0; cell < 19; ++cell) expected.push_back("DEBUG------------------224; 6");
    expected.push_back("Recalculating divider X and Y offsets...");
    for (int r = 1; r <= 5; ++r) expected.push_back(Cat("r = ", r));
    expected.push_back("I'm here. longestReelLength is 5");
    for (int s = 1; s <= 5; ++s) expected.push_back(Cat("on segment ", s));
    expected.push_back("====== Settings calculated! ======");
    // The match is exact, so an extra, missing or reordered line fails it.
    EXPECT_THAT(CalculationLines(play), testing::ElementsAreArray(expected));
    EXPECT_TRUE(play.Lines({" console Reels: "}).empty()) << "the centring's own lines";
    EXPECT_FALSE(play.Lines({" console Settings loadedb"}).empty());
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
