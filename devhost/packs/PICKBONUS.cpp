// The pick bonus's results: three or more symbols with the attribute "Pick" anywhere in an act make it a pick act. The
// host deals the options of every tier (the layout's GAME_FEATURE.PICK_BONUS counts them) and decides every pick: the act's
// `optionsList` and `pickedList`, and an award of the pick symbols that carries the picked list, whose win is the pick's.
// A pick is worth the bet times its option; negative options are multipliers of their magnitude, and the pick win is the
// credit picks' sum times one plus the multipliers picked.
//
// [features.PICKBONUS]: `credits` (the credit options to deal from, in multiples of the bet; [1, 2, 5, 10] by default) and
// `multipliers` (magnitudes; [2] by default), `multiplier_chance` (of each option being a multiplier, 0.2 by default),
// `continues` (true for games whose negative options pay their magnitude and end the tier, in place of multiplying).
// Gaffe keys: `options` (the whole option list) and `picked` (the picked list, 0-based indexes into it) for the main act;
// `bonus_options` and `bonus_picked` for the free spin that shows three or more pick symbols, where the layout sets
// INSERT_AFTER_BONUS (without it the free spins hold no picks); `unmarked` (true) sends the pick's award without a type, as a
// host may, for the layer to give it a symbol of its own.
#include "features/PICKBONUS/PickBonus.h"

#include <algorithm>

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "devhost/packs/Picks.h"

namespace rw::dev {
namespace {

bool IsPickSymbol(const DevHost& host, int symbol) {
    const auto found = host.config.maths.attributes.find(symbol);
    return found != host.config.maths.attributes.end() && found->second == "Pick";
}

int LayoutInt(const DevHost& host, std::string_view key) {
    const Tree& value = host.config.layout.Find(Cat("GAME_FEATURE.PICK_BONUS.", key));
    if (value.IsAbsent()) Fail("[layout.GAME_FEATURE.PICK_BONUS] has no {}, which the host deals the options by", key);
    return value.Int();
}

struct Tiers {
    // Per tier from 0: the options and the pick limit counted over the whole bonus (-1 for none).
    std::vector<int> options, limits;
};

Tiers TiersOf(const DevHost& host) {
    Tiers tiers;
    const int count = LayoutInt(host, "NUM_TIERS");
    for (int tier = 1; tier <= count; ++tier) {
        tiers.options.push_back(LayoutInt(host, Cat("OPTIONS_PER_TIER.TIER_", tier)));
        tiers.limits.push_back(LayoutInt(host, Cat("PICKS_PER_TIER.TIER_", tier)));
    }
    return tiers;
}

std::vector<double> Numbers(const Tree& options, std::string_view key, std::vector<double> fallback) {
    if (!options.Has(key)) return fallback;
    std::vector<double> numbers;
    for (const Tree& item : options.Items(key)) numbers.push_back(item.Number());
    if (numbers.empty()) Fail("[features.PICKBONUS] {} is empty", key);
    return numbers;
}

// A tier's picks, each a fresh option of the tier: the limit's share of the whole bonus, or all but one where there is none.
void DealTier(PackSpin& spin, const Tiers& tiers, int tier, int first, host::Act& act) {
    DevHost& host = spin.host;
    const std::vector<double> credits = Numbers(spin.options, "credits", {1, 2, 5, 10});
    const std::vector<double> multipliers = Numbers(spin.options, "multipliers", {2});
    const double chance = spin.options.Has("multiplier_chance") ? spin.options.Number("multiplier_chance") : 0.2;
    const auto pick = [&](const std::vector<double>& from) {
        return from[std::min(from.size() - 1, static_cast<std::size_t>(host.uniform() * from.size()))];
    };
    const int count = tiers.options[tier];
    for (int option = 0; option < count; ++option) act.optionsList.push_back(host.uniform() < chance ? -pick(multipliers) : pick(credits));
    const int limit = tiers.limits[tier];
    const int made = act.pickedList.size();
    const int picks = std::clamp(limit < 0 ? count - 1 : limit - made, 0, count);
    std::vector<int> free(count);
    for (int option = 0; option < count; ++option) free[option] = first + option;
    for (int made = 0; made < picks; ++made) {
        const std::size_t at = std::min(free.size() - 1, static_cast<std::size_t>(host.uniform() * free.size()));
        act.pickedList.push_back(free[at]);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

Money PickWin(const host::Act& act, const Money& bet, bool continues) {
    double credits = 0, multiplier = 1;
    for (const int picked : act.pickedList) {
        const double option = act.optionsList[picked + 1];
        if (option >= 0)
            credits += option;
        else if (continues)
            credits -= option;
        else
            multiplier -= option;
    }
    return bet * Money::FromNumber(credits * multiplier);
}

void Shape(PackSpin& spin) {
    if (spin.result.acts.empty()) return;
    DevHost& host = spin.host;
    const bool bonus = spin.stage == "Bonus";
    // The free spins hold picks only where the layout enters the pick from the bonus stage too.
    const Tree& inBonus = host.config.layout.Find("GAME_FEATURE.PICK_BONUS.INSERT_AFTER_BONUS");
    if (bonus && (inBonus.IsAbsent() || inBonus.Text().empty())) return;
    host::Act& act = spin.result.acts[1];
    std::vector<int> stops(act.stops.begin(), act.stops.end());
    const Picture picture = PictureOf(host.Reels(spin.stage), stops);
    host::Award award;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (std::size_t row = 0; row < picture[reel].size(); ++row)
            if (IsPickSymbol(host, picture[reel][row])) {
                award.type = picture[reel][row];
                award.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            }
    const bool shown = award.involved.size() >= 3;
    // A gaffe's main act is a pick whatever it shows; in the free spins the pick symbols say which spin is.
    const std::string_view optionsKey = bonus ? "bonus_options" : "options", pickedKey = bonus ? "bonus_picked" : "picked";
    const bool forced = spin.gaffe && spin.gaffe->options.Has(pickedKey) && (shown || !bonus);
    if (!shown && !forced) return;

    if (forced) {
        for (const Tree& option : spin.gaffe->options.Items(optionsKey)) act.optionsList.push_back(option.Number());
        for (const Tree& picked : spin.gaffe->options.Items(pickedKey)) act.pickedList.push_back(picked.Int());
        for (const int picked : act.pickedList)
            if (!act.optionsList.Has(picked + 1)) Fail("gaffe picked option {}, which its options lack", picked);
    }
    if (spin.gaffe && spin.gaffe->options.IsSet("unmarked")) award.type.reset();
    AddPickAward(spin, act, std::move(award));
}

const PackRegistration registration{{.layer = "features/PICKBONUS", .shape = Shape}};

}  // namespace

void AddPickAward(PackSpin& spin, host::Act& act, host::Award award) {
    DevHost& host = spin.host;
    const Tiers tiers = TiersOf(host);
    if (act.optionsList.empty()) {
        int first = 0;
        for (int tier = 0; tier < static_cast<int>(tiers.options.size()); first += tiers.options[tier], ++tier)
            DealTier(spin, tiers, tier, first, act);
    }
    award.ofAKindCount = award.involved.size();
    award.outcomeType = "PickBonus";
    const bool continues = spin.options.Is("continues", "TRUE");
    award.win = PickWin(act, host.RoundBet(), continues);
    award.Ext<PickAward>().pickedList = act.pickedList;
    act.win += award.win;
    act.awards.push_back(std::move(award));
    Total(spin.result);
}
}  // namespace rw::dev
