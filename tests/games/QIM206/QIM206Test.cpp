#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The screen's record from the layout's scenes: the art's source sizes, the counters' label under its own tag, the retrigger
// points, the layers of "LAYER", the bonus symbol's offsets beside B1's, the movies' scale, and none of the template's
// gauges or buttons.
TEST(QIM206Settings, TheRecordComesFromTheLayoutScenes) {
    Play play(PackConfig("game-QIM206"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolImageWidth, 256);
    EXPECT_EQ(settings.symbolAnimationHeight, 448);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").SrcImageWidth, 1440);
    EXPECT_EQ(settings.dividerWidth, 4);
    EXPECT_EQ(settings.dividerHeight, 2);
    EXPECT_EQ(settings.spinsMeter->x, 100);
    EXPECT_EQ(settings.spinsMeter->z, 85);
    EXPECT_EQ(settings.retriggerFont->y, 430);
    EXPECT_EQ(settings.retriggerCapFont->x, 820);
    EXPECT_EQ(settings.retriggerLimitFont->z, 102);
    EXPECT_EQ(settings.retrigger->y, -80);
    EXPECT_EQ(settings.banner->z, 70);
    EXPECT_EQ(settings.transitionOffset.z, 100);
    EXPECT_EQ(settings.messageArea->right.alignment, "right");
    EXPECT_EQ(settings.symbolStatic, -8);
    EXPECT_EQ(settings.symbolOffsets.at("BO2").animationOffset->x, -112);
    EXPECT_TRUE(settings.symbolOffsets.contains("B1"));
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.creditLabel);
    EXPECT_FALSE(settings.denomButton);
    EXPECT_EQ(settings.Keys.Number("bonusWin.offset"), 12);
    // The calculation's scale of the movies' source size, not the layout's 0.25.
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 0.5);
}

// Movies whose source is taller than wide: each source side comes from its own key, and the calculation scales each side by
// it.
TEST(QIM206Settings, EachSideOfTheMoviesSourceHasItsOwnKey) {
    Play play(PackConfig("game-QIM206", "[layout.SYMBOL]\nANIMSRCWIDTH = \"448\"\nANIMSRCHEIGHT = \"336\"\n"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolAnimationWidth, 448);
    EXPECT_EQ(settings.symbolAnimationHeight, 336);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 0.5);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 224.0 / 336);
}

// A layout made for a screen twice as wide and half as tall, whose position queries therefore differ from its plain numbers
// and from each other: the retrigger points take both coordinates through the x query, and the lives pick's points and
// fly-up goals are the layout's plain numbers.
TEST(QIM206Settings, TheRetriggerTakesTheXQueryAndTheLivesPickThePlainNumbers) {
    Play play(PackConfig("game-QIM206", "layout_scale = [2, 0.5]\n"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.retriggerFont->x, 1440);
    EXPECT_EQ(settings.retriggerFont->y, 860);
    EXPECT_EQ(settings.retriggerCapFont->y, 940);
    EXPECT_EQ(settings.retrigger->y, -160);
    const struct {
        std::string_view key;
        double value;
    } pickKeys[] = {{"pickLivesDisplay.x", 720},    {"pickLivesDisplay.y", 130},     {"pickLivesDisplay.offset_x", 60},
                    {"tier1Offset.y", 40},          {"lifeFlyupPosition.x", 720},    {"lifeFlyupPosition.y", 120},
                    {"creditsFlyupPosition.y", 60}, {"grobbleFlyupPosition.y", 120}, {"flyupTime", 0.6}};
    for (const auto& [key, value] : pickKeys) EXPECT_DOUBLE_EQ(settings.Keys.Number(key), value) << key;
}

}  // namespace
}  // namespace rw::test
