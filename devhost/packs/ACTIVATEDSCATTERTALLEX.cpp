// The activated scatter cash values' results: every value symbol (index above 12) has a cash value in the act's `wilds`, by
// symbol; where a symbol with the attribute "Activator" shows, each value symbol on the screen pays its value for every cell
// that it covers, in an award of its cells (the game adds the activator's).
//
// [features.ACTIVATEDSCATTERTALLEX]: `values`, the multiples of the bet that a value is chosen from (1, 2, 5 and 10 by
// default). Gaffe key: `values`, the multiple for each value symbol in turn, in place of the chosen ones.
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

Money ValueOf(PackSpin& spin, int nth) {
    if (spin.gaffe && spin.gaffe->options.Has("values")) {
        const List<Tree>& forced = spin.gaffe->options.Items("values");
        if (forced.Has(nth)) return spin.host.RoundBet() * Money(forced[nth].Int());
    }
    std::vector<int> multiples;
    if (spin.options.Has("values"))
        for (const Tree& each : spin.options.Items("values")) multiples.push_back(each.Int());
    if (multiples.empty()) multiples = {1, 2, 5, 10};
    const int pick = std::min(static_cast<int>(multiples.size()) - 1, static_cast<int>(spin.host.uniform() * multiples.size()));
    return spin.host.RoundBet() * Money(multiples[pick]);
}

void ShapeAct(PackSpin& spin, host::Act& act, const StageMaths& reels) {
    const Picture picture = PictureOf(reels, act);
    std::map<int, std::string>& wilds = act.Ext<ActivatedScatterTallexAct>().wilds.emplace();
    const int symbols = static_cast<int>(spin.host.config.maths.symbols.size());
    for (int symbol = LastPlainSymbol + 1, nth = 1; symbol < symbols; ++symbol, ++nth) wilds[symbol] = ValueOf(spin, nth).ToText();

    bool activator = false;
    std::map<int, host::Award> awards;
    for (std::size_t reel = 0; reel < picture.size(); ++reel)
        for (std::size_t row = 0; row < picture[reel].size(); ++row) {
            const int symbol = picture[reel][row];
            activator = activator || spin.host.config.maths.Carries(symbol, "Activator");
            if (symbol <= LastPlainSymbol || !spin.host.config.maths.Carries(symbol, "ScatterUnactivated")) continue;
            host::Award& award = awards[symbol];
            award.type = symbol;
            award.outcomeType = "ScatterRecord";
            award.involved.push_back({static_cast<int>(reel), static_cast<int>(row)});
            award.win += Money::Parse(wilds[symbol]);
        }
    if (!activator) return;
    for (auto& [symbol, award] : awards) {
        award.ofAKindCount = award.involved.size();
        act.win += award.win;
        act.awards.push_back(std::move(award));
    }
}

void Shape(PackSpin& spin) {
    const StageMaths& reels = spin.host.Reels(spin.stage);
    for (host::Act& act : spin.result.acts)
        if (!act.stops.empty()) ShapeAct(spin, act, reels);
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/ACTIVATEDSCATTERTALLEX", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
