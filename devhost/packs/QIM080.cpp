// The pick-a-major family's results: a free spin may carry the bonus multiplier award, an award of type -1 whose win the act
// pays on top of its own, and a record of type 11 that pays nothing and is not presented.
//
// Gaffe keys, each a list over the free spins of the bonus in order: `multiplier_awards`, the award's win in cents (0 for
// none), and `unpresented`, 1 where the free spin carries the record of type 11.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int MultiplierAwardType = -1, UnpresentedType = 11;

// The gaffe's entry for this free spin, from 1 in the bonus's order; 0 where it has none.
Money Entry(const PackSpin& spin, std::string_view key) {
    if (!spin.gaffe || !spin.gaffe->options.Has(key)) return 0;
    const List<Tree>& entries = spin.gaffe->options.Items(key);
    const int freeSpin = static_cast<int>(spin.host.BonusResults().size()) + 1;
    return entries.Has(freeSpin) ? Money::FromNumber(entries[freeSpin].Number({}, 0)) : Money(0);
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || spin.result.acts.empty()) return;
    host::Act& act = spin.result.acts[spin.result.acts.size()];
    if (const Money award = Entry(spin, "multiplier_awards"); award > 0)
        act.awards.push_back(host::Award{.win = award, .type = MultiplierAwardType, .outcomeType = "ScatterRecord"});
    if (Entry(spin, "unpresented") > 0) act.awards.push_back(host::Award{.type = UnpresentedType, .outcomeType = "ScatterRecord"});
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM080", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
