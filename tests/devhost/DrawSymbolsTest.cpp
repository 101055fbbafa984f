#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "common/MainUtility/MainDrawSymbols.h"
#include "tests/devhost/RowsDrawn.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// With a window that shows the row above it, each reel draws the symbol just above its window after its own cells. Super
// symbols that cover a reel's whole run above leave that row out; a cover of the run's farther cell alone, or a mark that
// covers nothing, leaves it in.
TEST(DrawSymbols, TheRowAboveTheWindowIsLeftOutWhereSuperSymbolsCoverIt) {
    Play play(PackConfig("standard",
                         "[layout.PRESENTATION]\nDRAW_OVERSIZED_ABOVE_BELOW = \"TRUE\"\n"
                         "[layout.SPINNER.CUTOFF_WINDOW_OFFSET]\nTOP = \"-224\"\n"));
    Game& game = play.game();
    play.Round("no-win");
    List<List<int>>& above = game.MainUtility->VisibleSymbols.Above;
    for (const int reel : {2, 3}) above[reel] = {above[reel][1], above[reel][1]};
    const std::map<double, std::vector<double>> open = RowsDrawn(play);
    game.HiddenSSTable[2] = {{-1, true}, {-2, true}};
    game.HiddenSSTable[3] = {{-1, true}};
    game.HiddenSSTable[4] = {{-1, false}};
    const std::map<double, std::vector<double>> covered = RowsDrawn(play);
    ASSERT_EQ(covered.size(), open.size());
    for (auto now = covered.begin(), before = open.begin(); now != covered.end(); ++now, ++before) {
        const int reel = std::distance(covered.begin(), now) + 1;
        ASSERT_GT(before->second.size(), 1u);
        const std::vector<double> within(before->second.begin(), before->second.end() - 1);
        EXPECT_EQ(now->second, reel == 2 ? within : before->second) << "reel " << reel;
        EXPECT_LT(before->second.back(), before->second.front()) << "reel " << reel;
    }
}

}  // namespace
}  // namespace rw::test
