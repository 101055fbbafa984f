// The colour-bet family's results: the game tells the host each colour's stake, packed as base-6 digits into its active
// paylines, Orange lowest. A win of a colour's symbol pays its line multiple times that colour's stake and the bet multiplier,
// a switched-off colour's pays nothing, and the scatter, of no colour, pays at the whole bet. The game has no free spins, so
// no spin of it leads into a bonus.
#include "core/Error.h"
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// Symbols 0 to 14 come in threes, Red first; the rest have no colour.
int ColorOf(int symbol) {
    return symbol >= 0 && symbol < 15 ? 5 - symbol / 3 : 0;
}

// The stake of colour 1 to 5 in the packed code.
int StakeOf(int code, int color) {
    for (int digit = 1; digit < color; ++digit) code /= 6;
    return code % 6;
}

void Shape(PackSpin& spin) {
    for (const host::Act& act : spin.result.acts)
        if (act.nextStageKey == "Bonus") Fail("the colour-bet family has no bonus for a spin to lead into: give its game no free spins");
    const std::optional<int> code = spin.host.ToldActivePaylines();
    if (!code) return;
    int staked = 0;
    for (int color = 1; color <= 5; ++color) staked += StakeOf(*code, color);
    if (staked == 0) return;
    for (host::Act& act : spin.result.acts) {
        List<host::Award> kept;
        for (host::Award& award : act.awards) {
            const int color = ColorOf(award.type.value_or(-1));
            if (color > 0) {
                const int stake = StakeOf(*code, color);
                if (stake == 0) continue;
                // The whole bet is the sum of the stakes times the multiplier, so this is exact.
                award.win = award.win / Money(staked) * Money(stake);
            }
            kept.push_back(std::move(award));
        }
        act.awards = std::move(kept);
    }
    SumWins(spin.result);
}

const PackRegistration registration{{.layer = "families/QIM158", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
