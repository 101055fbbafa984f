#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM054/QIM054.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Whether every cell of the reels from `first` to `last` shows its static.
bool Shown(Game& game, int first, int last) {
    bool all = true;
    for (int reel = first; reel <= last; ++reel)
        for (const SymbolCell& cell : game.MainUtility->SymbolAttr()[reel]) all = all && cell.show;
    return all;
}

// With the layout's flag the winning statics under a stack of three, hidden by the animate state's start, show again; with
// it off they stay hidden, as the pack alone has them.
TEST(QIM160SuperStackStatics, TheStaticsUnderAStackShowOnlyWithTheLayoutFlag) {
    for (const bool flag : {true, false}) {
        Play play(PackConfig("game-QIM160"));
        Game& game = play.game();
        play.Start("superstack");
        ASSERT_TRUE(play.Until("Main:animate")) << flag;
        SuperStacksOf(*game.MainStates.animate).ShowStaticUnderSuperstack = flag;
        play.session.Step();
        ASSERT_THAT(*game.MainUtility->stackMovies, testing::SizeIs(1)) << flag;
        EXPECT_EQ(Shown(game, 1, 3), flag) << flag;
    }
}

// The bonus cells stand 0.895 of the main cell apart, with the dividers between reels and none between rows.
TEST(QIM160Settings, TheBonusGridIsSmallerAndTheRowsTouch) {
    Play play(PackConfig("game-QIM160"));
    Settings& settings = ActiveSettings(play.game());
    const BonusGrid& grid = settings.Ext<BonusGrid>();
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][1].x, 147);
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][1].y, 95);
    EXPECT_DOUBLE_EQ(grid.bonusReel[2][1].x - grid.bonusReel[1][1].x, 215.64);
    EXPECT_DOUBLE_EQ(grid.bonusReel[1][2].y - grid.bonusReel[1][1].y, 138.725);
    EXPECT_DOUBLE_EQ(grid.winBoxHorizontalScale, settings.symbolWidth / 230);
    EXPECT_FALSE(settings.leftGauge);
    EXPECT_FALSE(settings.creditLabel);
    EXPECT_DOUBLE_EQ(settings.denomButton->x, 1184);
}

}  // namespace
}  // namespace rw::test
