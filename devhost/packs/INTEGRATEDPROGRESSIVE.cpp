// The integrated progressive's results: a gaffe's `jackpot = true` gives its first act an award of the jackpot symbol
// (GAME_FEATURE.INTEGRATED_PROGRESSIVES' PROGRESSIVE_SYMBOL_INDEX) that pays nothing in the game, on top of what the act has;
// with the bonus gaffe's scatters it reaches the bell. The spin response then reports the first jackpot as the player's.
#include "features/INTEGRATEDPROGRESSIVE/IntegratedProgressive.h"

#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int JackpotSymbol(DevHost& host) {
    return host.GetSceneInt("GAME_FEATURE.INTEGRATED_PROGRESSIVES", "PROGRESSIVE_SYMBOL_INDEX");
}

void Shape(PackSpin& spin) {
    if (spin.stage != "Main" || !spin.gaffe || !spin.gaffe->options.IsSet("jackpot") || spin.result.acts.empty()) return;
    host::Award& award = spin.result.acts[1].awards.push_back({});
    award.type = JackpotSymbol(spin.host);
    award.outcomeType = "ScatterRecord";
}

std::optional<int> Jackpot(DevHost& host, const host::StageResult& result) {
    const int symbol = JackpotSymbol(host);
    for (const host::Act& act : result.acts)
        for (const host::Award& award : act.awards)
            if (award.type == symbol) return 1;
    return std::nullopt;
}

const PackRegistration registration{{.layer = "features/INTEGRATEDPROGRESSIVE", .shape = Shape, .jackpot = Jackpot}};

}  // namespace
}  // namespace rw::dev
