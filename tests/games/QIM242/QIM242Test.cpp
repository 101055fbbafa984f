// The game QIM242 on the development host: its settings record on the tumbling reels.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The win box's scales are taken before the symbol scales, from the same sizes.
TEST(QIM242Test, TheWinBoxScalesEqualTheSymbolScalesOnFourRows) {
    Play play(PackConfig("game-QIM242"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.Keys.Number("horizontalWinboxScale"), settings.horizontalSymbolScale);
    EXPECT_EQ(settings.Keys.Number("verticalWinboxScale"), 168.0 / 256);
    EXPECT_EQ(settings.transitionOffset.y, -124);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 768);
    EXPECT_EQ(settings.dividerHeight, 0);
    ASSERT_THAT(settings.reel, testing::SizeIs(5));
    EXPECT_THAT(settings.reel[5], testing::SizeIs(4));
}

}  // namespace
}  // namespace rw::test
