// The lucky-symbols pack's results: every act of both stages names a lucky symbol among the symbols 1 to 4, or all of them
// (5, listing them in LuckyValues), and a multiplier; the awards of a lucky symbol pay that many times what the lines make.
//
// [features.LUCKYSYMBOLS]: `multipliers` (whole numbers that the multiplier is chosen from; [2, 3, 5] by default).
// Gaffe keys: `lucky` (1 to 4, or 5 for all), `multiplier`, and `all = true`, which lists two lucky values while keeping the
// named symbol, as a host may.
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int Choose(DevHost& host, int count) {
    return std::min(count - 1, static_cast<int>(host.uniform() * count));
}

int Multiplier(DevHost& host, const PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->options.Has("multiplier")) return spin.gaffe->options.Int("multiplier");
    std::vector<int> choices;
    for (const Tree& each : spin.options.Items("multipliers")) choices.push_back(each.Int());
    if (choices.empty()) choices = {2, 3, 5};
    return choices[Choose(host, choices.size())];
}

bool LuckyType(int type, int lucky) {
    return type > 0 && type < AllLucky && (type == lucky || lucky == AllLucky);
}

void Shape(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->result) return;
    DevHost& host = spin.host;
    const Tree* const forced = spin.gaffe ? &spin.gaffe->options : nullptr;
    for (host::Act& act : spin.result.acts) {
        const int lucky = forced && forced->Has("lucky") ? forced->Int("lucky") : 1 + Choose(host, AllLucky);
        const int multiplier = Multiplier(host, spin);
        LuckyAct& fields = act.Ext<LuckyAct>();
        fields.affectedType = lucky;
        fields.multiplier = multiplier;
        fields.LuckyValues = lucky == AllLucky ? List<int>{1, 2, 3, 4} : List<int>{lucky};
        if (forced && forced->Is("all", "TRUE")) fields.LuckyValues->push_back(lucky == 1 ? 2 : 1);
        const bool allLucky = fields.LuckyValues->size() > 1;
        for (host::Award& award : act.awards)
            if (LuckyType(award.type.value_or(-1), allLucky ? AllLucky : lucky)) MultiplyAward(award, multiplier);
    }
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "features/LUCKYSYMBOLS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
