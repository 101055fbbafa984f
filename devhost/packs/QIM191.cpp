// The bonus-choice family's answer to the reward picks: eight options in credits per line and bet-multiplier unit, and for
// each pick that the trigger's bonus symbols allow (2, 3 or 5 for 3, 4 or 5 of them) the 0-based option it wins, no option
// twice. The act's first award becomes the pick's whole win, which the host pays beside the acts. The free games (choice 1)
// are answered with the choice alone.
//
// [features.QIM191]: `credits` (the option values dealt, [10, 20, 30, 50, 100, 200, 500, 1000]).
// Gaffe keys: `options` (eight values) and `picked` (as many 0-based options as picks) force the board.
#include <algorithm>
#include <numeric>

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Options = 8;

int AllowedPicks(DevHost& host, const host::Act& act) {
    int bonusSymbols = 0;
    for (const host::Award& award : act.awards)
        if (award.type && *award.type == host.config.maths.scatter) bonusSymbols = std::max(bonusSymbols, award.ofAKindCount);
    return bonusSymbols >= 5 ? 5 : bonusSymbols == 4 ? 3 : 2;
}

std::vector<double> Credits(DevHost& host) {
    std::vector<double> credits{10, 20, 30, 50, 100, 200, 500, 1000};
    if (host.config.features.Has("QIM191.credits")) {
        credits.clear();
        for (const Tree& value : host.config.features.Items("QIM191.credits")) credits.push_back(value.Number());
        if (credits.empty()) Fail("[features.QIM191] credits is empty");
    }
    return credits;
}

void Deal(DevHost& host, host::Act& act, int picks) {
    const std::vector<double> credits = Credits(host);
    for (int option = 0; option < Options; ++option)
        act.optionsList.push_back(credits[std::min(credits.size() - 1, static_cast<std::size_t>(host.uniform() * credits.size()))]);
    std::vector<int> order(Options);
    std::iota(order.begin(), order.end(), 0);
    for (int position = 0; position < Options; ++position)
        std::swap(order[position], order[position + static_cast<int>(host.uniform() * (Options - position)) % (Options - position)]);
    for (int pick = 0; pick < picks; ++pick) act.pickedList.push_back(order[pick]);
}

Money Answer(DevHost& host, const Gaffe* gaffe, host::Act& act, int choice) {
    if (choice != 2) return Money();
    const int picks = AllowedPicks(host, act);
    act.optionsList.clear();
    act.pickedList.clear();
    if (gaffe && gaffe->options.Has("options")) {
        for (const Tree& option : gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        for (const Tree& picked : gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
        if (act.optionsList.size() != Options) Fail("gaffe options of the reward picks number {}, not {}", act.optionsList.size(), Options);
        if (act.pickedList.size() != picks) Fail("gaffe picks of the reward picks number {}, not {}", act.pickedList.size(), picks);
    } else {
        Deal(host, act, picks);
    }
    const Money unit = Money::FromNumber(host.GetBetMultiplier() * host.GetActivePaylines());
    Money paid;
    for (const int picked : act.pickedList) {
        if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
        paid += Money::FromNumber(act.optionsList[picked + 1]) * unit;
    }
    host::Award pick;
    pick.win = paid;
    pick.outcomeType = "PickBonus";
    act.awards = {pick};
    return paid;
}

const PackRegistration registration{{.layer = "families/QIM191", .answerPick = Answer}};

}  // namespace
}  // namespace rw::dev
