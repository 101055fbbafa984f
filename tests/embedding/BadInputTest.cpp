// Layouts and results spoilt at random, from a seed: each case either plays a spin to rest with the meters agreeing, or ends in
// an rw::Error. Any other exception, a game that does not come to rest, or a sanitizer report is a fault. The test plays a fixed
// slice; REELWRIGHT_BAD_INPUT_CASES asks for more (`make bad-input` plays 10,000).
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "host/Basic.h"
#include "tests/embedding/MinimalHost.h"
#include "tests/embedding/Spoil.h"

namespace rw::test {
namespace {

struct Tally {
    int played = 0, erred = 0;
    std::vector<std::string> faults;
};

void PlayCase(std::uint32_t seed, Tally& tally) {
    std::mt19937 random(seed);
    MinimalHost minimal;
    // Reel colours, so that their rollover is among the answers spoilt.
    host::BasicReelManager reelColours;
    minimal.host.reelManager = &reelColours;
    host::StageResult result = Spin(true);
    const std::string spoilt = Spoil(random, minimal.layout, result);
    minimal.result = result;
    std::string what = Cat("case ", int(seed), " (", spoilt, ")");
    try {
        const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
        // Drawn after the result's spoiling, so that each seed spoils the result as it always did.
        what = Cat(what, " (", SpoilHostAnswers(random, *game, minimal.host.reelManager), ")");
        SwapNotice notice;
        what = Cat(what, " (", SpoilSwapNotice(random, notice), ")");
        int frame = 0;
        minimal.betweenFrames = [&] {
            if (frame++ == notice.frame) host::StagesSwappedByHost(*game, notice.previous);
        };
        minimal.Started(*game);
        Play(minimal, *game, 30);
        minimal.spacePressed = true;
        const std::vector<std::string> states = Play(minimal, *game, 60 * 12);
        if (states.back() != "idle" && states.back() != "winCycle")
            tally.faults.push_back(Cat(what, ": the game rests in ", states.back()));
        else if (game->MainUtility->credits != minimal.credits)
            tally.faults.push_back(
                Cat(what, ": the meter shows ", game->MainUtility->credits.ToText(), ", the host holds ", minimal.credits.ToText()));
        else
            ++tally.played;
    } catch (const Error& error) {
        if (std::string_view(error.what()).empty()) tally.faults.push_back(Cat(what, ": an error without a text"));
        ++tally.erred;
    } catch (const std::exception& error) {
        tally.faults.push_back(Cat(what, ": ", NameOf(typeid(error)), ": ", error.what()));
    }
}

TEST(BadInput, SpoiltLayoutsAndResultsPlayOrEndInAnError) {
    const char* const asked = std::getenv("REELWRIGHT_BAD_INPUT_CASES");
    const int cases = asked ? std::atoi(asked) : 300;
    Tally tally;
    for (int seed = 1; seed <= cases; ++seed) PlayCase(seed, tally);
    EXPECT_THAT(tally.faults, testing::IsEmpty());
    std::printf("%d cases: %d played, %d erred, %zu faults\n", cases, tally.played, tally.erred, tally.faults.size());
}

}  // namespace
}  // namespace rw::test
