// The four-tier pick family's results: a main act that shows the pick symbol ("PB") on all twelve cells of reels 2 to 4 is a
// tier-pick act. The host deals four options for each of four tiers, in multiples of the bet: on tiers 1 to 3 credits and one
// advance (negative), on tier 4 multipliers, one advance and one Grobble (0); and it picks, tier by tier, in random order until
// a pick other than credits ends the tier. Its first award, of the pick symbol, carries the pick's win, which the act takes
// whole: the pick replaces the act's other awards and any lead into the free spins.
//
// [features.QIM079]: `credits` (the credit values dealt, [1, 2, 3, 5]), `multipliers` ([2, 3, 5]) and `grobble_chance` (the
// chance that an option of tiers 1 to 3 is a Grobble, which ends the pick with its tier; 0).
// Gaffe keys: `options` (sixteen values) and `picked` (0-based indexes into them, in the order of the touches) make the main
// act a tier-pick act outright.
#include <algorithm>
#include <cmath>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Tiers = 4, PerTier = 4;
constexpr int PickReels[] = {1, 2, 3};

std::vector<double> Values(PackSpin& spin, std::string_view key, std::vector<double> fallback) {
    if (!spin.options.Has(key)) return fallback;
    std::vector<double> values;
    for (const Tree& value : spin.options.Items(key)) values.push_back(value.Number());
    if (values.empty()) Fail("[features.QIM079] {} is empty", key);
    return values;
}

double Draw(PackSpin& spin, const std::vector<double>& values) {
    return values[std::min(values.size() - 1, static_cast<std::size_t>(spin.host.uniform() * values.size()))];
}

void Shuffle(PackSpin& spin, std::vector<int>& order) {
    for (int at = static_cast<int>(order.size()) - 1; at > 0; --at)
        std::swap(order[at], order[std::min(at, static_cast<int>(spin.host.uniform() * (at + 1)))]);
}

void Deal(PackSpin& spin, host::Act& act) {
    const std::vector<double> credits = Values(spin, "credits", {1, 2, 3, 5}), multipliers = Values(spin, "multipliers", {2, 3, 5});
    const double grobbles = spin.options.Number("grobble_chance", 0);
    for (int tier = 1; tier <= Tiers; ++tier) {
        std::vector<double> options;
        if (tier < Tiers) {
            options.push_back(-Draw(spin, credits));
            for (int option = 1; option < PerTier; ++option) options.push_back(spin.host.uniform() < grobbles ? 0 : Draw(spin, credits));
        } else {
            options = {-Draw(spin, credits), 0, Draw(spin, multipliers), Draw(spin, multipliers)};
        }
        std::vector<int> order{0, 1, 2, 3};
        Shuffle(spin, order);
        for (const int at : order) act.optionsList.push_back(options[at]);
    }
    // The touches: a tier's options in random order up to the first that is not credits; a Grobble ends the pick.
    for (int tier = 1; tier <= Tiers; ++tier) {
        std::vector<int> order{0, 1, 2, 3};
        Shuffle(spin, order);
        for (const int at : order) {
            const int option = (tier - 1) * PerTier + at;
            act.pickedList.push_back(option);
            const double value = act.optionsList[option + 1];
            if (value == 0) return;
            if (value < 0 || tier == Tiers) break;
        }
    }
}

// What the picks pay, as the family's board counts it: credits and advances at the bet, a last-tier multiplier of the total.
// A Grobble pays nothing; picks listed after it are played on the next tier.
Money PickWin(const host::Act& act, const Money& bet) {
    Money total;
    double multiplier = 1;
    for (const int picked : act.pickedList) {
        const double value = act.optionsList[picked + 1];
        const bool lastTier = picked / PerTier + 1 == Tiers;
        if (value > 0 && lastTier)
            multiplier = value;
        else
            total += Money::FromNumber(std::abs(value)) * bet;
    }
    return total * Money::FromNumber(multiplier);
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || spin.result.acts.empty() || (spin.gaffe && spin.gaffe->result)) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    const Picture picture = PictureOf(host.Reels("Main"), act);
    const int symbol = host.config.maths.SymbolIndex("PB");
    bool shown = true;
    for (const int reel : PickReels)
        for (int row = 0; row < PerTier; ++row)
            shown = shown && reel < static_cast<int>(picture.size()) && row < static_cast<int>(picture[reel].size()) &&
                    picture[reel][row] == symbol;
    const bool forced = spin.gaffe && spin.gaffe->options.Has("options");
    if (!shown && !forced) return;

    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items("options")) act.optionsList.push_back(option.Number());
        for (const Tree& picked : spin.gaffe->options.Items("picked")) act.pickedList.push_back(picked.Int());
        if (act.optionsList.size() != Tiers * PerTier)
            Fail("gaffe options of the tier pick number {}, not {}", act.optionsList.size(), Tiers * PerTier);
        for (const int picked : act.pickedList)
            if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
    } else {
        Deal(spin, act);
    }
    host::Award trigger;
    trigger.type = symbol;
    trigger.outcomeType = "PickBonus";
    trigger.win = PickWin(act, host.RoundBet());
    act.awards = {trigger};
    act.nextStageKey.reset();
    act.nextStageSpins = 0;
    act.win = trigger.win;
    Total(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM079", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
