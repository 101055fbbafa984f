// The game QIM237 on the development host: its own settings record over the golden-reel family's.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The family would draw its movies unscaled at 256 x 256 and keep no win-box scale.
TEST(QIM237Test, TheRecordIsMadeAnewWithMoviesAsLargeAsTheImagesAndNoPanel) {
    Play play(PackConfig("game-QIM237"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolAnimationWidth, settings.symbolImageWidth);
    EXPECT_TRUE(settings.animationsShouldScale);
    EXPECT_EQ(settings.transitionOffset.x, 0);
    EXPECT_FALSE(settings.creditMeter || settings.messageArea || settings.banner || settings.denomButton || settings.creditsSummary);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(settings.Keys.Number("winBoxScale.x"), 1.1);
    EXPECT_EQ(settings.Keys.Number("reelTransformScale.y"), 1.02);
    EXPECT_EQ(settings.Keys.Number("theMysteriousNumber"), play.session.host.GetSceneFloat("THE_MYSTERIOUS_NUMBER", "Y"));
    ASSERT_THAT(settings.reel, testing::SizeIs(5));
    EXPECT_THAT(settings.reel[1], testing::SizeIs(4));
    EXPECT_THAT(play.session.host.ConsoleLines(), testing::Contains("Settings loaded"));
    EXPECT_THAT(play.session.host.ConsoleLines(), testing::Not(testing::Contains(testing::StartsWith("Package path: "))));
}

// A movie is drawn as its static is, at the symbol scales of 224 x 168 cells over 256 x 256 art, and not at the layout's
// square scale of 0.875 that the five-by-four template would take.
TEST(QIM237Test, MoviesDrawAtTheSymbolScales) {
    Play play(PackConfig("game-QIM237"));
    const Settings& settings = ActiveSettings(play.game());
    const AssetProperties movie = play.game().Symbol->GetAnimationProperties("HP1");
    EXPECT_EQ(movie.scaleX, settings.horizontalSymbolScale);
    EXPECT_EQ(movie.scaleY, 168.0 / 256);
}

}  // namespace
}  // namespace rw::test
