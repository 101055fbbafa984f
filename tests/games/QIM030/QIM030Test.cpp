#include <gmock/gmock.h>

#include "common/Game.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

// The roll-ups of both stages ask for a single play of their sounds; each still loops until the roll-up stops it.
TEST(QIM030Rollup, EveryRollUpSoundLoops) {
    for (const auto& [gaffe, stage] : {std::pair{"rollup-loops", "Main"}, {"bonus-rollup-loops", "Bonus"}}) {
        Play play(PackConfig("game-QIM030"));
        play.Settle(gaffe, 200000);
        const std::vector<std::string> plays = play.Lines({Cat("sound ", stage, ".PlaySound \"Rollup")});
        std::vector<std::string> tiers;
        for (const std::string& line : plays)
            if (line.find("RollupTerm") == std::string::npos) tiers.push_back(line);
        ASSERT_FALSE(tiers.empty()) << gaffe;
        for (const std::string& line : tiers) EXPECT_THAT(line, HasSubstr(" loop")) << gaffe;
        EXPECT_FALSE(play.Lines({Cat("sound ", stage, ".StopSound \"Rollup")}).empty()) << gaffe;
    }
}

}  // namespace
}  // namespace rw::test
