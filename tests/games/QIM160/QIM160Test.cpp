#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM054/QIM054.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The reels, from 1, whose every cell shows its static.
std::vector<int> ShownReels(Game& game) {
    std::vector<int> shown;
    const Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        if (std::all_of(cells[reel].begin(), cells[reel].end(), [](const SymbolCell& cell) { return cell.show; })) shown.push_back(reel);
    return shown;
}

// Every cell hidden, as a step of the frame before the stacks' processing may leave it, then one processing: with the
// layout's flag the reels of a stack show again, and only those; without it, or without a stack, nothing shows. The
// processing's answer, which reels no stack covers, is the pack's.
TEST(QIM160SuperStackStatics, EachProcessingShowsTheStackedReelsAgainWhereTheLayoutAsks) {
    struct Case {
        std::string gaffe, state;
        bool flag;
        std::vector<int> shown;
    };
    for (const Case& c : std::vector<Case>{{"superstack", "Main:animate", true, {1, 2, 3}},
                                           {"superstack", "Main:animate", false, {}},
                                           {"small-win", "Main:winCycle", true, {}}}) {
        Play play(PackConfig("game-QIM160"));
        Game& game = play.game();
        ASSERT_TRUE(play.Enter(c.gaffe, c.state)) << c.gaffe;
        ASSERT_TRUE(game.MainUtility->stackMovies) << c.gaffe;
        SuperStackAnimate& stacks = SuperStacksOf(*game.MainStates.animate);
        stacks.ShowStaticUnderSuperstack = c.flag;
        game.VisibleSymbolAttr->HideAll();
        const std::map<int, bool> uncovered = stacks.ProcessSuperStacks();
        EXPECT_EQ(ShownReels(game), c.shown) << c.gaffe << " " << c.flag;
        const bool stacked = !game.MainUtility->stackMovies->empty();
        for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(uncovered.at(reel), !stacked || reel > 3) << c.gaffe << " reel " << reel;
    }
}

// The 16:9 panel's places, and bonus cells 0.895 of the main cell apart, with the dividers between reels and none between rows.
TEST(QIM160Settings, TheLowerPanelAndTheSmallerBonusGridWithTouchingRows) {
    Play play(PackConfig("game-QIM160"));
    Settings& settings = ActiveSettings(play.game());
    const BonusGrid& grid = settings.Ext<BonusGrid>();
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][1].x, 147);
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][1].y, 95);
    EXPECT_DOUBLE_EQ(grid.bonusReel[2][1].x - grid.bonusReel[1][1].x, 215.64);
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][2].y - grid.bonusReel[1][1].y, 138.725);
    EXPECT_DOUBLE_EQ(grid.bonusDividerX[2], grid.bonusReel[2][1].x - 8);
    EXPECT_DOUBLE_EQ(grid.winBoxHorizontalScale, settings.symbolWidth / 230);
    EXPECT_DOUBLE_EQ(grid.winBoxVerticalScale, settings.symbolHeight / 144);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, settings.symbolHeight);
    EXPECT_FALSE(settings.leftGauge);
    EXPECT_FALSE(settings.creditLabel);
    EXPECT_FALSE(settings.informationMeter);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.creditDisplay->y), std::pair(432.0, 706.0));
    EXPECT_EQ(std::pair(settings.messageArea->right.x, settings.messageArea->right.y), std::pair(1300.0, 660.0));
    EXPECT_EQ(std::pair(settings.doubleUpButton->x, settings.doubleUpButton->y), std::pair(118.0, 690.0));
    EXPECT_EQ(std::pair(settings.denomButton->x, settings.autoPlayButton->x), std::pair(1184.0, 1080.0));
}

}  // namespace
}  // namespace rw::test
