#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/games/QIM058/CentredReelsScene.h"

namespace rw::test {
namespace {

// Nothing is floored, and the centring by reel number holds no divider: reels 1 and 5 sit a pixel high, 2 and 4 half one.
TEST(QIM067Settings, EveryReelCentresOnTheMiddleOneExactly) {
    Play play(PackConfig("game-QIM067", CentredReelsScene));
    const Settings& settings = ActiveSettings(play.game());
    const auto near = [](std::vector<double> values) {
        std::vector<testing::Matcher<double>> matchers;
        for (const double value : values) matchers.push_back(testing::DoubleNear(value, 1e-9));
        return testing::ElementsAreArray(matchers);
    };
    EXPECT_THAT(Rows(settings, 3), near({60.7, 198.1, 335.5, 472.9, 610.3}));
    EXPECT_THAT(Rows(settings, 1), near({197.1, 334.5, 471.9}));
    EXPECT_THAT(Rows(settings, 2), near({128.9, 266.3, 403.7, 541.1}));
    EXPECT_THAT(Rows(settings, 4), near({128.9, 266.3, 403.7, 541.1}));
    EXPECT_THAT(Rows(settings, 5), near({197.1, 334.5, 471.9}));
    EXPECT_THAT(std::vector<double>(settings.dividerY.begin(), settings.dividerY.end()), near({59.7, 197.1, 334.5, 471.9, 609.3}));
    for (const List<CellPoint>& reel : settings.reel)
        for (const CellPoint& cell : reel) EXPECT_FALSE(cell.height);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 1);
    // Symbol movies take the layout's scale, not the animation scales of 1.
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.x, 1.25);
    // QIM058's trace, without a line for each cell.
    EXPECT_TRUE(play.Lines({" console DEBUG---"}).empty());
    EXPECT_FALSE(play.Lines({" console I'm here. longestReelLength is 5"}).empty());
    EXPECT_FALSE(play.Lines({" console Settings loadedb"}).empty());
}

// No background of its own: a winning cell's piece is cut from the origin at scale 1, in either stage.
TEST(QIM067Settings, WithoutABackgroundTheWinCycleCutsFromTheOriginAtScaleOne) {
    Play play(PackConfig("game-QIM067"));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    EXPECT_FALSE(settings.scale);
    EXPECT_FALSE(settings.backgroundOffsets);
    const BackgroundPiece piece = CellBackgroundPiece(game, 2, 1);
    EXPECT_EQ(piece.scale.x, 1);
    EXPECT_DOUBLE_EQ(piece.source.left, settings.Cell(2, 1).x);
    play.Start("background-pieces");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_EQ(ErrorWithin(play, 300), "");
}

}  // namespace
}  // namespace rw::test
