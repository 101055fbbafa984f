#include <gmock/gmock.h>

#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct QIM183 : LayerGame {
    Game& game = Boot({{"features/MYSTERYSTACKS"}, {"families/QIM165", {"MainStates/MainTransform"}}, {"families/QIM183"}});
};
struct QIM183Test : testing::Test, QIM183 {};

TEST_F(QIM183Test, TheReelMaskGivesItsBinaryDigitsLeastSignificantFirst) {
    MysteriousReels& reels = game.MainUtility->Ext<MysteriousReels>();
    EXPECT_THAT(reels.GetMysteriousReels(0), IsEmpty());
    EXPECT_THAT(reels.GetMysteriousReels(1), ElementsAre(1));
    EXPECT_THAT(reels.GetMysteriousReels(5), ElementsAre(1, 0, 1));
    EXPECT_THAT(reels.GetMysteriousReels(6), ElementsAre(0, 1, 1));
    EXPECT_THAT(reels.GetMysteriousReels(16), ElementsAre(0, 0, 0, 0, 1));
    EXPECT_THAT(reels.GetMysteriousReels(31), ElementsAre(1, 1, 1, 1, 1));
    // Past the end counts as 0.
    EXPECT_FALSE(IsMysterious(game, reels.GetMysteriousReels(5), 4));
}

TEST_F(QIM183Test, TheMysterySymbolIsSixteen) {
    EXPECT_EQ(game.StandardSpinner->Ext<MysteryReplacement>().Replacement, 16);
}

// A slammed reel goes to its last window; one already in it keeps its count, and one held past its count by an
// anticipation comes back to its last window rather than landing off its stop.
TEST_F(QIM183Test, TheSlamBringsEachReelToItsLastWindowOnce) {
    struct Case {
        int advances, expected;
    };
    game.LYT.Set("SPINNER.SPEED", 2);
    for (const Case& each : {Case{5, 17}, Case{18, 18}, Case{25, 17}}) {
        SpinRecord& record = *game.Make<SpinRecord>();
        record.state = "Advance";
        record.currentAdvanceCount = 20;
        record.segCount = 3;
        record.advances = each.advances;
        record.splineTime = -0.5;
        record.dontStop = true;
        Column visible, above, below;
        (*game.Reel->Slam)(record, visible, above, below);
        EXPECT_EQ(record.advances, each.expected) << each.advances;
        EXPECT_EQ(record.splineTime, 0);
        EXPECT_FALSE(record.dontStop);
        EXPECT_TRUE(record.slammed);
        EXPECT_EQ(record.speed, 2);
        record.advances = 2;
        (*game.Reel->Slam)(record, visible, above, below);
        EXPECT_EQ(record.advances, 2) << "a second slam leaves the reel alone";
    }
}

}  // namespace
}  // namespace rw::test
