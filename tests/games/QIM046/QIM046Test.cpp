#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

constexpr const char* Scene = R"(
[layout.SYMBOL_MAIN]
WIDTH = "256"
HEIGHT = "170.6"
[layout.REELS_TOP_LEFT_MAIN]
X = "100.5"
Y = "80.9"
[layout.DIVIDER_MAIN]
WIDTH = "12"
[layout.SRC_RECT_ASSET]
X = "40"
Y = "20"
)";

std::vector<double> Column(const List<double>& values) {
    return {values.begin(), values.end()};
}

// Only the strip start and the row step are floored, and the last cell of a reel is a symbol tall.
TEST(QIM046Settings, RowsLieOnWholePixelsAndEachCellIsAsTallAsItsStep) {
    Play play(PackConfig("game-QIM046", Scene));
    const Settings& settings = ActiveSettings(play.game());
    for (int r = 1; r <= 5; ++r) {
        EXPECT_DOUBLE_EQ(settings.Cell(r, 1).x, 100.5 + (r - 1) * 268) << r;
        const double rows[] = {80, 250, 420}, heights[] = {170, 170, 170.6};
        for (int s = 1; s <= 3; ++s) {
            EXPECT_DOUBLE_EQ(settings.Cell(r, s).y, rows[s - 1]) << r << s;
            EXPECT_DOUBLE_EQ(*settings.Cell(r, s).height, heights[s - 1]) << r << s;
        }
    }
    EXPECT_THAT(Column(settings.dividerX), testing::ElementsAre(88.5, 356.5, 624.5, 892.5, 1160.5));
    EXPECT_THAT(Column(settings.dividerY), testing::ElementsAre(80, 250, 420));
    EXPECT_EQ(play.Lines({" console DEBUG------------------256; 12"}).size() % 15, 0);
    EXPECT_FALSE(play.Lines({" console DEBUG------------------256; 12"}).empty());
    EXPECT_FALSE(play.Lines({" console reels calculated"}).empty());
}

// One background for both stages: a winning cell's piece is cut with its one offset and scale, not from the origin.
TEST(QIM046Settings, OneBackgroundScaleAndOffsetServeEveryStage) {
    Play play(PackConfig("game-QIM046", Scene));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    ASSERT_TRUE(settings.scale && settings.scale->pair);
    EXPECT_TRUE(settings.scale->stages.empty());
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").x, 1440.0 / 1920);
    const BackgroundPiece piece = CellBackgroundPiece(game, 1, 1);
    EXPECT_DOUBLE_EQ(piece.source.left, (100.5 - 40) / 0.75);
    EXPECT_DOUBLE_EQ(piece.source.top, (80 - 20) / 0.75);
}

TEST(QIM046Settings, TheBonusRecordReadsTheBonusTags) {
    Play play(PackConfig("game-QIM046"));
    const Settings& bonus = *play.game().BonusSettings_Definition;
    EXPECT_EQ(bonus.symbolWidth, 200);
    EXPECT_EQ(bonus.reelStripStart.x, 210);
    EXPECT_DOUBLE_EQ(*bonus.BonusStageSymbolWidth, 171.0 / 191);
    EXPECT_DOUBLE_EQ(*bonus.BonusStageSymbolHeight, 137.0 / 154);
    EXPECT_FALSE(bonus.bonusReelStripStart);
    EXPECT_FALSE(bonus.Keys.Has("bonusDividerWidth"));
    EXPECT_DOUBLE_EQ(play.game().Settings_Definition->Keys.Number("bonusDividerWidth"), 8.75);
    // Both records draw the transitions at the origin and lay the movies out by their own stage's scale, read as reals.
    for (const Settings* record : std::initializer_list<const Settings*>{play.game().Settings_Definition.get(), &bonus}) {
        EXPECT_EQ(std::pair(record->transitionOffset.x, record->transitionOffset.y), std::pair(0.0, 0.0));
        EXPECT_TRUE(record->animationsLayout);
    }
    EXPECT_DOUBLE_EQ(bonus.symbolAnimationScale.x, 0.9);
    EXPECT_DOUBLE_EQ(bonus.Keys.Number("verticalWinboxScale"), 0.9);
}

TEST(QIM046Settings, TheFreeSpinsPlayOnTheirOwnRecord) {
    Play play(PackConfig("game-QIM046"));
    play.Start("background-pieces");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_EQ(ActiveSettings(play.game()).symbolWidth, 200);
}

}  // namespace
}  // namespace rw::test
