// The super-select results: a main act whose first reels are a winning super stack of the stacks pack's symbol carries a pick:
// `choices` options drawn from `values` (above 0: credits, that many bets; 0 or below: that many free games) and `picks`
// distinct picks among them. The pick's credits are an award of the stage's "PickBonus" symbol inside the act's win; picked
// free games lead into the bonus with their sum of spins.
//
// [features.SUPERSELECT]: `values`, `choices` (at most the stack's cells), `picks`, `symbol` (the stacked symbol, "M1").
// Gaffe keys: `options` and `picked` (0-based indices into them) give the pick outright. In the free spins only a gaffe makes a
// pick: `bonus_options` and `bonus_picked` hold one list a free spin, in turn, and an empty list or none gives that spin none.
#include <algorithm>
#include <set>

#include "core/Text.h"
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The reels from the first that the symbol fills, every visible cell of each.
int StackWidthOf(const Picture& picture, int symbol) {
    int width = 0;
    for (const std::vector<int>& reel : picture) {
        if (std::any_of(reel.begin(), reel.end(), [symbol](int shown) { return shown != symbol; })) break;
        ++width;
    }
    return width;
}

int PickSymbolOf(const DevHost& host) {
    for (const auto& [symbol, attributes] : host.config.maths.attributes)
        if (attributes.find("PickBonus") != std::string::npos) return symbol;
    Fail("the super-select pick needs a symbol with the attribute \"PickBonus\"");
}

List<double> Numbers(const List<Tree>& items) {
    List<double> numbers;
    for (const Tree& item : items) numbers.push_back(item.Number());
    return numbers;
}

// The pick that the gaffe gives this spin: its options and picks, or none.
const Tree* Forced(const PackSpin& spin, std::string_view key) {
    if (!spin.gaffe) return nullptr;
    const Tree& options = spin.gaffe->options;
    if (spin.stage == "Main") return options.Has(key) ? &options.Find(key) : nullptr;
    const std::string bonusKey = Cat("bonus_", key);
    if (!options.Has(bonusKey)) return nullptr;
    const List<Tree>& spins = options.Items(bonusKey);
    const int freeSpin = spin.host.BonusResults().size() + 1;
    return spins.Has(freeSpin) && !spins[freeSpin].Items().empty() ? &spins[freeSpin] : nullptr;
}

void Shape(PackSpin& spin) {
    if (spin.result.acts.size() != 1) return;
    const Tree* const options = Forced(spin, "options");
    if (spin.stage != "Main" && !options) return;
    DevHost& host = spin.host;
    host::Act& act = spin.result.acts[1];
    if (act.nextStageKey || act.stops.empty()) return;
    const StageMaths& reels = host.Reels(spin.stage);
    const int symbol = host.config.maths.SymbolIndex(spin.options.Text("symbol", "M1"));
    const int width = StackWidthOf(PictureOf(reels, act), symbol);
    const bool wins =
        std::any_of(act.awards.begin(), act.awards.end(), [symbol](const host::Award& award) { return award.type == symbol; });
    if (width < 3 || !wins) return;

    if (options) {
        act.optionsList = Numbers(options->Items());
        if (const Tree* const picked = Forced(spin, "picked"))
            for (const Tree& pick : picked->Items()) act.pickedList.push_back(pick.Int());
    } else {
        const List<double> values = Numbers(spin.options.Items("values"));
        if (values.empty()) Fail("[features.SUPERSELECT] needs `values`, the options' values");
        const int choices = std::min(spin.options.Int("choices", 9), width * reels.rows),
                  picks = std::min(spin.options.Int("picks", 3), choices - 1);
        for (int choice = 0; choice < choices; ++choice)
            act.optionsList.push_back(values[std::min(values.size() - 1, static_cast<int>(host.uniform() * values.size())) + 1]);
        std::vector<int> order(choices);
        for (int index = 0; index < choices; ++index) order[index] = index;
        for (int index = choices - 1; index > 0; --index)
            std::swap(order[index], order[std::min(index, static_cast<int>(host.uniform() * (index + 1)))]);
        for (int pick = 0; pick < picks; ++pick) act.pickedList.push_back(order[pick]);
    }
    Money credits;
    int freeGames = 0;
    for (const int pick : act.pickedList) {
        if (!act.optionsList.Has(pick + 1)) Fail("a super-select pick names option {}, of {}", pick, act.optionsList.size());
        const double value = act.optionsList[pick + 1];
        if (value > 0)
            credits += host.RoundBet() * Money::FromNumber(value);
        else
            freeGames += static_cast<int>(-value);
    }
    host::Award& award = act.awards.push_back({});
    award.type = PickSymbolOf(host);
    award.win = credits;
    award.outcomeType = "PickBonus";
    act.win += credits;
    if (freeGames > 0) {
        act.nextStageKey = "Bonus";
        act.nextStageSpins = freeGames;
    }
    spin.result.win = act.win;
}

const PackRegistration registration{{.layer = "features/SUPERSELECT", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
