// The three-tier pick family's results: a main act that shows three or more of the symbol with the attribute "PickBonus"
// (the scatter where none has it) is a pick act. The host deals five options a tier, in multiples of the bet: a positive
// one pays and picks again, a negative one pays its size and moves on to the next tier, 0 ends the pick. It picks at random
// within each tier until one ends it. The pick takes the place of the scatter's award and its free spins, as an award of the
// pick-bonus symbol without cells, whose win is the picked options' sizes times the bet.
//
// Gaffe keys: `options` (fifteen values, tier by tier) and `picked` (positions from 0, in the order the player receives them)
// make the main act a pick act outright.
#include <algorithm>
#include <cmath>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Tiers = 3, Choices = 5;

int PickSymbolOf(const Maths& maths) {
    for (const auto& [symbol, attributes] : maths.attributes)
        if (attributes.find("PickBonus") != std::string::npos) return symbol;
    return maths.scatter;
}

// Tier 1 always moves on, tier 2 may move on or end, tier 3 ends.
std::vector<double> TierValues(PackSpin& spin, int tier) {
    static constexpr double Credits[] = {1, 2, 3, 5, 10};
    const auto credit = [&] { return Credits[std::min(4, static_cast<int>(spin.host.uniform() * 5))]; };
    std::vector<double> values;
    for (int i = 0; i < Choices - (tier == 2 ? 2 : 1); ++i) values.push_back(credit());
    if (tier < Tiers) values.push_back(-credit());
    if (tier > 1) values.push_back(0);
    for (int i = Choices - 1; i > 0; --i) std::swap(values[i], values[std::min(i, static_cast<int>(spin.host.uniform() * (i + 1)))]);
    return values;
}

void Deal(PackSpin& spin, host::Act& act) {
    for (int tier = 1; tier <= Tiers; ++tier) {
        const std::vector<double> values = TierValues(spin, tier);
        for (const double value : values) act.optionsList.push_back(value);
        std::vector<int> open;
        for (int i = 0; i < Choices; ++i) open.push_back((tier - 1) * Choices + i);
        bool ends = false;
        while (!ends && !open.empty()) {
            const int at = std::min(static_cast<int>(open.size()) - 1, static_cast<int>(spin.host.uniform() * open.size()));
            const int position = open[at];
            open.erase(open.begin() + at);
            act.pickedList.push_back(position);
            ends = act.optionsList[position + 1] <= 0;
        }
        if (act.optionsList[act.pickedList.back() + 1] == 0) return;
    }
}

int PickSymbolsShown(const Maths& maths, const Picture& picture) {
    const int symbol = PickSymbolOf(maths);
    int shown = 0;
    for (const std::vector<int>& reel : picture) shown += std::count(reel.begin(), reel.end(), symbol);
    return shown;
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    host::Act& act = spin.result.acts[1];
    const bool forced = spin.gaffe && spin.gaffe->options.Has("options");
    if (!forced && PickSymbolsShown(maths, PictureOf(host.Reels("Main"), act)) < 3) return;
    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        if (spin.gaffe->options.Has("picked"))
            for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
        for (const int picked : act.pickedList)
            if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
    } else {
        Deal(spin, act);
    }
    // The pick is the act's bonus: the scatter's award and its lead go.
    List<host::Award> kept;
    for (host::Award& other : act.awards)
        if (other.type != maths.scatter) kept.push_back(std::move(other));
    act.awards = std::move(kept);
    act.nextStageKey.reset();
    act.nextStageSpins = 0;
    host::Award award;
    award.type = PickSymbolOf(maths);
    award.outcomeType = "PickBonus";
    const Money bet = host.RoundBet();
    for (const int picked : act.pickedList) award.win += Money::FromNumber(std::abs(act.optionsList[picked + 1])) * bet;
    act.awards.push_back(std::move(award));
    act.win = 0;
    for (const host::Award& each : act.awards) act.win += each.win;
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM146", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
