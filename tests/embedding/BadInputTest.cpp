// Layouts and results spoilt at random, from a seed: each case either plays a spin to rest with the meters agreeing, or ends in
// an rw::Error. Any other exception, a game that does not come to rest, or a sanitizer report is a fault. The test plays a fixed
// slice; REELWRIGHT_BAD_INPUT_CASES asks for more (`make bad-input` plays 10,000).
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "tests/embedding/MinimalHost.h"

namespace rw::test {
namespace {

struct Tally {
    int played = 0, erred = 0;
    std::vector<std::string> faults;
};

// A spoilt copy of the standard result or layout: what was spoilt, for the fault's report.
std::string Spoil(std::mt19937& random, MinimalHost& minimal, host::StageResult& result) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto wild = [&] {
        static constexpr int values[] = {
            -1, 0, 5, 6, 11, 99, -1000, 1 << 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        return values[pick(0, std::size(values) - 1)];
    };
    host::Act& act = result.acts[1];
    host::Award& award = act.awards[1];
    switch (pick(0, 10)) {
        case 0:
            act.stops[pick(1, 5)] = wild();
            return "a stop out of range";
        case 1:
            act.stops.resize(pick(0, 7));
            return Cat(act.stops.size(), " stops");
        case 2:
            award.type = wild();
            return Cat("award symbol ", award.type);
        case 3:
            award.involved.push_back({wild(), wild()});
            return "an award cell out of range";
        case 4:
            award.paylines = {wild()};
            return Cat("payline ", award.paylines[1]);
        case 5:
            result.acts = {};
            return "no acts";
        case 6: {
            static const Money amounts[] = {Money::Parse("9223372036854775807"), Money::Parse("-5000"),
                                            Money::Parse("100000000000000000000000"), Money::Parse("0.001")};
            award.win = act.win = result.win = amounts[pick(0, std::size(amounts) - 1)];
            return Cat("a win of ", award.win.ToText());
        }
        case 7:
            award.ofAKindCount = wild();
            return Cat("of a kind ", award.ofAKindCount);
        case 8:
            act.nextStageKey = pick(0, 1) ? "Nowhere" : "Bonus";
            act.nextStageSpins = wild();
            return Cat("next stage ", *act.nextStageKey, " of ", act.nextStageSpins, " spins");
        default: {
            // A layout value dropped, of the wrong type, or a number that is not one.
            std::vector<std::string> paths;
            const auto leaves = [&paths](const auto& self, const Tree& table, const std::string& prefix) -> void {
                for (const Tree::Entry& entry : table.Entries())
                    if (entry.value.IsTable())
                        self(self, entry.value, Cat(prefix, entry.key, "."));
                    else
                        paths.push_back(Cat(prefix, entry.key));
            };
            leaves(leaves, minimal.layout, "");
            const std::string path = paths[pick(0, paths.size() - 1)];
            static constexpr const char* values[] = {"abc", "nan", "-1", "1e308", "TRUE"};
            const int count = std::size(values), choice = pick(0, count + 1);
            if (choice == count) {
                minimal.layout.Set(path, Tree());
                return Cat("layout ", path, " dropped");
            }
            minimal.layout.Set(path, choice > count ? Tree::Table("spoilt") : Tree(values[choice]));
            return Cat("layout ", path, " = ", choice > count ? "a table" : values[choice]);
        }
    }
}

void PlayCase(std::uint32_t seed, Tally& tally) {
    std::mt19937 random(seed);
    MinimalHost minimal;
    host::StageResult result = Spin(true);
    const std::string spoilt = Spoil(random, minimal, result);
    minimal.result = result;
    const std::string what = Cat("case ", int(seed), " (", spoilt, ")");
    try {
        const std::unique_ptr<Game> game = host::LoadGame(minimal.host, {.layers = {{"common"}}});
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
