// The blocker-multipliers pack's results: an act that wins pays every award times the sum of the values of the multiplier
// symbols on its screen, as the layout's BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL gives them; the symbols themselves pay
// nothing and block the lines they stand on.
#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int MultiplierSum(const DevHost& host, const Picture& picture) {
    const Tree& values = host.config.layout.Find("GAME_FEATURE.BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL");
    int sum = 0;
    for (const std::vector<int>& column : picture)
        for (const int symbol : column) {
            const auto attribute = host.config.maths.attributes.find(symbol);
            if (attribute == host.config.maths.attributes.end() || attribute->second != "Multiplier") continue;
            const std::string& name = host.config.maths.symbols[symbol];
            if (!values.Has(name)) Fail("BLOCKER_MULTIPLIERS_CONFIG.MULT_BY_SYMBOL has no value for \"{}\"", name);
            sum += values.Int(name);
        }
    return sum;
}

void Shape(PackSpin& spin) {
    if (spin.gaffe && spin.gaffe->result) return;
    DevHost& host = spin.host;
    for (host::Act& act : spin.result.acts) {
        if (act.win <= 0) continue;
        const int sum = MultiplierSum(host, PictureOf(host.Reels(spin.stage), act));
        if (sum > 0)
            for (host::Award& award : act.awards) MultiplyAward(award, sum);
    }
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "features/BLOCKERMULTIPLIERS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
