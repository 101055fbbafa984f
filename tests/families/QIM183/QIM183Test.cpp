#include <gmock/gmock.h>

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

}  // namespace
}  // namespace rw::test
