// The high and low pick family's results: a main act that leads into the free games names the high symbol (1 to 3) and the
// low symbol (4 to 6) that the free-game reels show in place of their placeholders. A retriggering free game names none.
// The family's host counts the bonus symbol's scatter awards negatively, as it reports them.
//
// Gaffe keys: `hi` and `lo` give the two symbols outright.
#include "families/QIM119/QIM119.h"

#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int OneOfThree(PackSpin& spin, std::string_view key, int first) {
    if (spin.gaffe && spin.gaffe->options.Has(key)) return spin.gaffe->options.Int(key);
    return first + std::min(2, static_cast<int>(spin.host.uniform() * 3));
}

void Shape(PackSpin& spin) {
    const int scatter = spin.host.config.maths.scatter;
    for (host::Act& act : spin.result.acts)
        for (host::Award& award : act.awards)
            if (award.type == scatter && award.outcomeType == "ScatterRecord") award.ofAKindCount = -award.ofAKindCount;
    if (spin.stage != "Main") return;
    for (host::Act& act : spin.result.acts) {
        if (act.nextStageKey != "Bonus") continue;
        HighLowAct& fields = act.Ext<HighLowAct>();
        fields.HiSymbol = OneOfThree(spin, "hi", 1);
        fields.LoSymbol = OneOfThree(spin, "lo", 4);
    }
}

const PackRegistration registration{{.layer = "families/QIM119", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
