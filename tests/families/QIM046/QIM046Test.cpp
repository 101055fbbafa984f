/*
 * Checks that the animate state's end hook starts the B1B2Loop sound when the current act leads to
 * the bonus, and stays silent otherwise.
 */
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

TEST(QIM046, TheAnimationOfABonusActEndsIntoTheBonusLoopSound) {
    for (const bool bonus : {true, false}) {
        // A new game per case keeps the first case's sound out of the second case's count.
        LayerGame test;
        Game& game = test.Boot({{"families/QIM046"}});
        game.GameResults["Main"].acts.push_back(
            {.nextStageKey = bonus ? std::optional<std::string>("Bonus") : std::nullopt, .nextStageSpins = bonus ? 10 : 0});
        game.MainUtility->CurrentAct = 1;
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 5));
        game.MainStates.animate->OnStateEnd(nullptr);
        EXPECT_EQ(test.testHost.log.Starting("Main.PlaySound B1B2Loop").size(), bonus ? 1u : 0u) << bonus;
    }
}

}  // namespace
}  // namespace rw::test
