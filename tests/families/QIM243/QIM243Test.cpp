#include "common/Game.h"
#include "common/Library/Settings.h"
#include "families/QIM243/QIM243.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM243/WheelLayout.h"

namespace rw::test {
namespace {

using namespace QIM243;

constexpr double SymbolHeight = 140;

struct QIM243 : LayerGame {
    explicit QIM243(std::string platform = "PROTOTYPE") : game(BootOn(std::move(platform))) {}
    Game& game;

    Game& BootOn(std::string platform) {
        if (platform != "PROTOTYPE") testHost.platform = platform, testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "200"},
                           {"SYMBOL/HEIGHT", "140"},
                           {"SYMBOL/IMAGEWIDTH", "256"},
                           {"SYMBOL/IMAGEHEIGHT", "256"},
                           {"SYMBOL/ANIMWIDTH", "224"},
                           {"SYMBOL/ANIMHEIGHT", "224"},
                           {"REELS_TOP_LEFT/X", "220"},
                           {"REELS_TOP_LEFT/Y", "60"},
                           {"GAME_BG/WIDTH", "1440"},
                           {"GAME_BG/HEIGHT", "900"},
                           {"ST_VALUE/SCALE_CUSTOM", "0.8"},
                           {"ST_VALUE/X_OFF", "100"},
                           {"ST_VALUE/Y_OFF", "70"},
                           {"RETRIGGER_TEXT/X", "720"},
                           {"RETRIGGER_TEXT/Y", "450"},
                           {"GAME_FEATURE/BIG_WAYS_WIN_MULT", "20"}});
        testHost.reelRows = {3, 4, 5, 4, 3};
        WheelLayout(testHost);
        return Boot({{"features/SCATTERTALLEX"}, {"families/QIM243"}});
    }
};
struct QIM243Test : testing::Test, QIM243 {};

// Reels of 3, 4, 5, 4 and 3 rows are centred on the middle reel, and the divider rows follow the middle reel, the longest.
TEST_F(QIM243Test, TheReelsAreStaggeredAboutTheMiddleReel) {
    const Settings& settings = ActiveSettings(game);
    const double top = settings.Cell(3, 1).y, bottom = settings.Cell(3, 5).y;
    EXPECT_EQ(settings.Cell(1, 1).y, top + SymbolHeight);
    EXPECT_EQ(settings.Cell(1, 3).y, bottom - SymbolHeight);
    EXPECT_EQ(settings.Cell(2, 1).y, top + SymbolHeight / 2);
    EXPECT_EQ(settings.Cell(4, 4).y, bottom - SymbolHeight / 2);
    EXPECT_EQ(settings.Cell(5, 1).y, settings.Cell(1, 1).y);
    ASSERT_EQ(settings.dividerY.size(), 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(settings.dividerY[s], settings.Cell(3, s).y) << s;
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(settings.retriggerFont->x, 720);
}

}  // namespace
}  // namespace rw::test
