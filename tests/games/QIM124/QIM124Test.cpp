#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The game's art size and the layout's row gap over the family's; the pick's places stay the family's.
TEST(QIM124Settings, TheGamesCellsAndPanelOverTheFamilysPickLayout) {
    Play play(PackConfig("game-QIM124"));
    const Settings& settings = *play.game().Settings_Definition;
    EXPECT_EQ(settings.symbolImageWidth, 240);
    EXPECT_EQ(settings.symbolAnimationHeight, 144);
    EXPECT_EQ(settings.dividerHeight, 4);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.creditDisplay->x, 474);
    EXPECT_EQ(settings.messageArea->center.y, 776);
    EXPECT_EQ(settings.banner->y, 18);
    EXPECT_EQ(settings.banner->x, 200);
    EXPECT_FALSE(settings.denomButton);
    EXPECT_EQ(*settings.backgroundY, -40);
    EXPECT_EQ(settings.Keys.Number("betMultiplierDisplay.x"), 762);
    EXPECT_EQ(settings.Keys.Number("pickTime"), 1);
    EXPECT_TRUE(settings.Keys.Has("pickCreditsStatic.3.alternateOffset"));
}

// The rows are the layout's gap apart.
TEST(QIM124Settings, RowsStandTheLayoutsDividerApart) {
    Play play(PackConfig("game-QIM124"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, settings.symbolHeight + 4);
}

}  // namespace
}  // namespace rw::test
