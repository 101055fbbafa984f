#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

struct QIM109 : LayerGame {
    Game& game = Boot({{"features/STACKS"}, {"families/QIM028"}, {"games/QIM109"}});
};
struct QIM109Test : testing::Test, QIM109 {};

// The family's record with the movies a pixel lower, and a super-stack list in the free games that the layout did not ask for.
TEST_F(QIM109Test, TheMoviesSitLowerAndTheFreeGamesKeepStacks) {
    EXPECT_EQ(game.Settings2->symbolAnimationOffset, (Point{0, 1}));
    EXPECT_EQ(game.Settings2->dividerHeight, 0) << "the family's values stand";
    EXPECT_TRUE(game.BonusUtility->stackMovies);
}

// Each of the four is the family's copy of the transition that stood before it, not the family's own.
TEST_F(QIM109Test, TheFrameworksTransitionsAreBack) {
    const StateTable& states = game.TransitionStates;
    for (const auto& [name, copy] : {std::pair("TransitionIntro", "defaultTransitionIntro"),
                                     {"Mathscreen", "defaultMathScreen"},
                                     {"BonusComplete", "defaultBonusComplete"},
                                     {"Retrigger", "defaultRetrigger"}}) {
        ASSERT_TRUE(states.Find(copy)) << copy;
        EXPECT_EQ(states.Find(name), states.Find(copy)) << name;
    }
}

// Played through: the free games show their stack, and neither end of them shows the family's screens.
TEST(QIM109Play, TheFreeGamesShowStacksAndTheFrameworksScreens) {
    Play play(PackConfig("game-QIM109"));
    play.Settle("superstack-bonus", 60000);
    EXPECT_FALSE(play.Lines({"draw Bonus.movie \"M1_3Reels"}).empty());
    EXPECT_THAT(play.Lines({".movie \"TransitionLoop"}), IsEmpty());
    EXPECT_THAT(play.Lines({".movie \"BonusToMathscreenIntro"}), IsEmpty());
    EXPECT_FALSE(play.Lines({"draw Slot.movie \"BonusToMathscreen\""}).empty());
}

}  // namespace
}  // namespace rw::test
