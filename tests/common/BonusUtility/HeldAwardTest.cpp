#include "common/BonusUtility/HeldAward.h"
#include "common/Game.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Without a meta-game (the development platform has none) only the win and the list change; the experience stays as given.
TEST_F(LayerTest, AHeldAwardLeavesTheActsWinAndItsList) {
    Game& game = Boot({});
    host::Act& act = game.GameResults["Main"].acts.push_back(
        {.win = Money(1500), .awards = {{.win = Money(500), .type = 2}, {.win = Money(1000), .type = -1}}});
    act.gameXP = Money(7000);
    game.MainUtility->CurrentAct = 1;
    EXPECT_EQ(TakeAwardOutOfAct(game, act.awards, 2), Money(1000));
    EXPECT_EQ(act.win, Money(500));
    ASSERT_EQ(act.awards.size(), 1);
    EXPECT_EQ(act.awards[1].win, Money(500));
    EXPECT_EQ(act.gameXP, Money(7000));
}

}  // namespace
}  // namespace rw::test
