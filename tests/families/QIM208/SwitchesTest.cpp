#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The switches of family-QIM208-bounce against the plain configuration: the first reel's spin with the start's bounce takes
// another count of advances, and the win cycle hides the statics under its loops.
TEST(QIM208Switches, TheBounceConfigurationCountsTheBounceAndHidesTheStatics) {
    int plainAdvances = 0;
    for (const bool switched : {false, true}) {
        Play play(PackConfig(switched ? "family-QIM208-bounce" : "family-QIM208"));
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        ASSERT_TRUE(play.Enter("two-rows", "Main:spin")) << switched;
        const int advances = play.game().SpinnerState[1]->currentAdvanceCount;
        if (switched)
            EXPECT_NE(advances, plainAdvances);
        else
            plainAdvances = advances;
        ASSERT_TRUE(play.Until("Main:winCycle")) << switched;
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        StageUtility& main = *play.game().MainUtility;
        int hidden = 0;
        for (int reel = 1; reel <= main.AnimateMatrix.size(); ++reel)
            for (int segment = 1; segment <= main.AnimateMatrix[reel].size(); ++segment)
                if (main.AnimateMatrix[reel][segment] && !main.SymbolAttr()[reel][segment].show) ++hidden;
        EXPECT_EQ(hidden > 0, switched);
    }
}

}  // namespace
}  // namespace rw::test
