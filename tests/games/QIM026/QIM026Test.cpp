#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The trace lines drawn while the state is current.
std::vector<std::string> DrawsDuring(const Play& play, std::string_view state) {
    std::vector<std::string> draws;
    bool in = false;
    for (const std::string& line : play.trace) {
        std::istringstream words(line);
        std::string frame, time, kind, name;
        words >> frame >> time >> kind >> name;
        if (kind == "state") in = name == state;
        if (in && kind == "draw") draws.push_back(line);
    }
    return draws;
}

int CountOf(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Under the intro and under the retrigger pop-up the framework draws the covered win cycle's award again: its win boxes and
// the winning symbols' movies. The game draws the symbols and the interface only, in both stages.
TEST(QIM026WinCycle, ATransitionOverTheWinCycleDrawsNoAwardUnderneath) {
    for (const auto& [gaffe, state] : {std::pair{"bonus", "Main:Transition0"}, {"retrigger", "Bonus:Branch"}}) {
        for (const bool game : {false, true}) {
            Play play(PackConfig(game ? "game-QIM026" : "standard"));
            play.Settle(gaffe, 200000);
            const std::vector<std::string> draws = DrawsDuring(play, state);
            ASSERT_FALSE(draws.empty()) << gaffe;
            EXPECT_GT(CountOf(draws, "sprite \"B1\""), 0) << gaffe;
            EXPECT_EQ(CountOf(draws, "\"WinBox\"") + CountOf(draws, "\"B1WinCycle\"") == 0, game)
                << gaffe << (game ? " game" : " framework");
        }
    }
}

}  // namespace
}  // namespace rw::test
