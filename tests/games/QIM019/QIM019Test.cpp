#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

int Animated(StageUtility& utility) {
    int animated = 0;
    for (const auto& reel : utility.SymbolAttr())
        for (const auto& cell : reel)
            if (cell.animatedWin) ++animated;
    return animated;
}

bool AllShown(StageUtility& utility) {
    for (const auto& reel : utility.SymbolAttr())
        for (const auto& cell : reel)
            if (!cell.show) return false;
    return true;
}

// The layout hides the animated statics; the game shows every one again as each stage's animate state starts.
TEST(QIM019, EveryStaticStaysShownWhileTheWinsAnimateInBothStages) {
    Play play(PackConfig("game-QIM019"));
    play.Start("bonus-animate");
    for (const char* state : {"Main:animate", "Bonus:animate"}) {
        ASSERT_TRUE(play.Until(state)) << state;
        play.session.Step();
        EXPECT_GT(Animated(play.game().Utility()), 0) << state;
        EXPECT_TRUE(AllShown(play.game().Utility())) << state;
    }
}

}  // namespace
}  // namespace rw::test
