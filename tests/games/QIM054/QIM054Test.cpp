#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/common/Library/CalculationLines.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The family's record sizes the background art at 1024 x 768; the game's takes the layout's size of it.
TEST(QIM054Settings, BothBackgroundsScaleByTheLayoutsArtSize) {
    Play play(PackConfig("game-QIM054", "[layout.BACKGROUND_IMG]\nWIDTH = \"1920\"\nHEIGHT = \"1200\"\n"));
    const Settings& settings = ActiveSettings(play.game());
    for (const char* stage : {"Main", "Bonus"}) {
        EXPECT_DOUBLE_EQ(settings.scale->For(stage).x, 1440.0 / 1920) << stage;
        EXPECT_DOUBLE_EQ(settings.scale->For(stage).y, 900.0 / 1200) << stage;
    }
    // The family's bonus grid stays.
    EXPECT_TRUE(settings.bonusReelStripStart);
}

// The bonus grid's divider passes stand beside the template's, with "reels calculated" between the columns and the rows.
TEST(QIM054Settings, TheCalculationReportsTheReelsBetweenTheDividerPasses) {
    Play play(PackConfig("game-QIM054"));
    EXPECT_THAT(CalculationLines(play),
                testing::ElementsAre("Calculating settings...", "Re-initializing tables...", "Recalculating reel X and Y offsets...",
                                     "Recalculating divider X and Y offsets...", "reels calculated", "====== Settings calculated! ======"));
}

}  // namespace
}  // namespace rw::test
