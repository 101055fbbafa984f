// The reel-by-reel pick family's results: a main act that shows the bonus symbol "BO2" on reels 2, 3 and 4 carries a
// pick-bonus award of that symbol, which pays nothing itself. The player's volatility choice is answered with the board: one
// option for each of the nineteen cells, in units of the bet multiplier (0 is Grobble), and for each reel the 0-based option
// that its pick reveals, a cell of that reel. A higher volatility deals larger credits and more Grobbles. The host pays the
// picks up to the first Grobble beside the acts.
//
// [features.QIM151]: `credits` (multiples of the bet dealt, [1, 2, 3, 5, 10]).
// Gaffe keys: `options` (nineteen values) and `picked` (five 0-based options) force the board.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Rows[] = {3, 4, 5, 4, 3};
constexpr int Offsets[] = {0, 3, 7, 12, 16};
constexpr int Cells = 19;
constexpr int TriggerReels[] = {1, 2, 3};

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    const int symbol = host.config.maths.SymbolIndex("BO2");
    const Picture picture = PictureOf(host.Reels("Main"), act);
    host::Award trigger;
    for (const int reel : TriggerReels) {
        bool shows = false;
        for (int row = 0; reel < static_cast<int>(picture.size()) && row < static_cast<int>(picture[reel].size()); ++row)
            if (picture[reel][row] == symbol) {
                trigger.involved.push_back({reel, row});
                shows = true;
            }
        if (!shows) return;
    }
    trigger.type = symbol;
    trigger.ofAKindCount = trigger.involved.size();
    trigger.outcomeType = "PickBonus";
    act.awards.push_back(std::move(trigger));
}

std::vector<double> Credits(DevHost& host) {
    const Tree& features = host.config.features;
    std::vector<double> credits{1, 2, 3, 5, 10};
    if (features.Has("QIM151.credits")) {
        credits.clear();
        for (const Tree& value : features.Items("QIM151.credits")) credits.push_back(value.Number());
        if (credits.empty()) Fail("[features.QIM151] credits is empty");
    }
    return credits;
}

void Deal(DevHost& host, host::Act& act, int volatility) {
    const std::vector<double> credits = Credits(host);
    const double unit = host.RoundBet().ToDouble() / std::max(1.0, host.GetBetMultiplier());
    const double grobbles = 0.05 * volatility;
    for (int cell = 0; cell < Cells; ++cell) {
        const double credit = credits[std::min(credits.size() - 1, static_cast<std::size_t>(host.uniform() * credits.size()))];
        act.optionsList.push_back(host.uniform() < grobbles ? 0 : credit * volatility * unit);
    }
    for (int reel = 0; reel < 5; ++reel)
        act.pickedList.push_back(Offsets[reel] + std::min(Rows[reel] - 1, static_cast<int>(host.uniform() * Rows[reel])));
}

// The picks pay reel by reel up to the first Grobble.
Money Answer(DevHost& host, const Gaffe* gaffe, host::Act& act, int choice) {
    act.optionsList.clear();
    act.pickedList.clear();
    if (gaffe && gaffe->options.Has("options")) {
        for (const Tree& option : gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        for (const Tree& picked : gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
        if (act.optionsList.size() != Cells) Fail("gaffe options of the reel pick number {}, not {}", act.optionsList.size(), Cells);
        if (act.pickedList.size() != 5) Fail("gaffe picks of the reel pick number {}, not one a reel", act.pickedList.size());
    } else {
        Deal(host, act, std::max(1, choice));
    }
    Money paid;
    for (const int picked : act.pickedList) {
        if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
        const double value = act.optionsList[picked + 1];
        if (value == 0) break;
        paid += Money::FromNumber(value) * Money::FromNumber(host.GetBetMultiplier());
    }
    return paid;
}

const PackRegistration registration{{.layer = "families/QIM151", .shape = Shape, .answerPick = Answer}};

}  // namespace
}  // namespace rw::dev
