#include <gmock/gmock.h>

#include <type_traits>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "tests/embedding/MinimalHost.h"

namespace rw::test {
namespace {

// A host derives from these and overrides only what its platform has, so each must answer every call of its interface (the
// control and the whole host alone leave the platform's names to it).
template <typename... Bases>
constexpr bool NoneAbstract = (!std::is_abstract_v<Bases> && ...);
static_assert(
    NoneAbstract<host::BasicScreen, host::BasicScenes, host::BasicEvaluator, host::BasicMetaGame, host::BasicInput, host::BasicClock,
                 host::BasicConsole, host::BasicDeveloper, host::BasicBridge, host::BasicPaylinesPC, host::BasicReelManager>);

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(MinimalHost, PlaysTheStandardGameFromIdleThroughAWinBackToIdle) {
    MinimalHost minimal;
    const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
    minimal.Started(*game);
    ASSERT_THAT(Play(minimal, *game, 60), ElementsAre("idle"));

    minimal.result = Spin(true);
    minimal.spacePressed = true;
    EXPECT_THAT(Play(minimal, *game, 60 * 20), ElementsAre("idle", "wait", "spin", "winCycle"));
    EXPECT_EQ(minimal.credits, 100000 - 100 + 50);
    EXPECT_EQ(game->MainUtility->credits, minimal.credits);
    EXPECT_EQ(game->MainUtility->winMeter, 50);

    minimal.result = Spin(false);
    minimal.spacePressed = true;
    EXPECT_THAT(Play(minimal, *game, 60 * 20), ElementsAre("winCycle", "wait", "spin", "idle"));
    EXPECT_EQ(minimal.credits, 100000 - 100 + 50 - 100);
    EXPECT_EQ(game->MainUtility->credits, minimal.credits);
    EXPECT_EQ(game->MainUtility->winMeter, 0);
    EXPECT_THAT(minimal.printed, Not(Contains(HasSubstr("nil state"))));
}

// A host that answers its keys through GetKey alone has its developer keys seen as it has its space bar.
TEST(MinimalHost, ADeveloperKeyThatTheHostHoldsReachesThePlatform) {
    MinimalHost minimal;
    const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
    minimal.Started(*game);
    Play(minimal, *game, 2);
    ASSERT_FALSE(game->MainUtility->flags.pays);
    minimal.keyHeld = KEY_P;
    Play(minimal, *game, 1);
    EXPECT_TRUE(game->MainUtility->flags.pays);
}

// What goes wrong reaches the host as rw::Error, naming the value: while loading, and inside a frame.
TEST(MinimalHost, AMissingLayoutValueReachesTheHostAsAnErrorThatNamesIt) {
    for (const std::string_view missing : {"SPINNER.SPEED", "WINCYCLE.ZOOM.EASING_FUNCTION"}) {
        MinimalHost minimal;
        minimal.layout.Set(std::string(missing), Tree::Table("gone"));
        std::string message;
        try {
            const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
            minimal.Started(*game);
            minimal.result = Spin(true);
            minimal.spacePressed = true;
            Play(minimal, *game, 60 * 20);
        } catch (const rw::Error& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr(missing));
    }
}

// A server that answers a spin without a result has played none: the game goes back to idle. One that answers with a result
// of no acts is an error that says so, not a crash.
TEST(MinimalHost, AnAnswerWithoutAResultPlaysNothingAndOneWithoutActsIsAnError) {
    MinimalHost minimal;
    const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
    minimal.Started(*game);
    minimal.spacePressed = true;
    EXPECT_THAT(Play(minimal, *game, 60), ElementsAre("idle", "wait", "idle"));

    minimal.result = host::StageResult{};
    minimal.spacePressed = true;
    try {
        Play(minimal, *game, 60);
        ADD_FAILURE() << "a result without acts plays";
    } catch (const rw::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("index 1 of an empty list"));
    }
}

}  // namespace
}  // namespace rw::test
