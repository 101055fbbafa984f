// The scatter-bonus pack's results: the bonus symbol pays as a scatter in both stages, and only the main game's scatters
// lead into the bonus; in the free spins they pay and lead nowhere, so that both roads of the bonus symbol's presentation
// come up. The stage's maths still makes two scatters pay without a trigger where its pays say so.
//
// [features.SCATTERBONUS]: `retrigger` (true lets the free spins' scatters retrigger, as the plain evaluation does; false
// by default).
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    if (spin.stage != "Bonus" || (spin.gaffe && spin.gaffe->result) || spin.options.Is("retrigger", "TRUE")) return;
    DevHost& host = spin.host;
    // This free spin's number: those of the round so far, and this one.
    const int played = host.BonusResults().size() + 1;
    for (host::Act& act : spin.result.acts) {
        if (act.nextStageKey != "Bonus") continue;
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
        if (played >= host.TotalSpins("Bonus")) act.nextStageKey = "Main";
    }
}

const PackRegistration registration{{.layer = "features/SCATTERBONUS", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
