// The high and low pick family's results: a main act that leads into the free games names the high symbol (1 to 3) and the
// low symbol (4 to 6) that the free-game reels show in place of their placeholders, and the host pays the free games with
// those two symbols where the strips hold the placeholders. A retriggering free game names none: the trigger's pair holds.
// The family's host counts the bonus symbol's scatter awards negatively, as it reports them.
//
// Gaffe keys: `hi` and `lo` give the two symbols outright.
#include "families/QIM119/QIM119.h"

#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int OneOfThree(PackSpin& spin, std::string_view key, int first) {
    if (!spin.gaffe || !spin.gaffe->options.Has(key)) return first + std::min(2, static_cast<int>(spin.host.uniform() * 3));
    const int symbol = spin.gaffe->options.Int(key);
    if (symbol < first || symbol > first + 2)
        Fail("the gaffe's `{}` is {}: it names one of the symbols {} to {}", key, symbol, first, first + 2);
    return symbol;
}

// The pair that the round's trigger named, or none.
const HighLowAct* TriggerPair(const DevHost& host) {
    if (host.spins().empty()) return nullptr;
    for (const host::Act& act : host.spins().back().main.acts)
        if (const HighLowAct* const fields = act.FindExt<HighLowAct>(); fields && fields->HiSymbol && fields->LoSymbol) return fields;
    return nullptr;
}

bool Carries(const Maths& maths, int symbol, std::string_view attribute) {
    const auto found = maths.attributes.find(symbol);
    return found != maths.attributes.end() && found->second.find(attribute) != std::string::npos;
}

// A free spin pays what its reels show: the pair in place of the placeholders. Its scatters are the stops' own.
void PayWithPair(PackSpin& spin, const HighLowAct& pair) {
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels("Bonus");
    for (host::Act& act : spin.result.acts) {
        if (act.stops.empty()) continue;
        Picture shown = PictureOf(reels, act);
        for (std::vector<int>& reel : shown)
            for (int& symbol : reel)
                if (Carries(maths, symbol, "HiSymbol"))
                    symbol = *pair.HiSymbol;
                else if (Carries(maths, symbol, "LoSymbol"))
                    symbol = *pair.LoSymbol;
        PayShownPicture(maths, "Bonus", act, shown, host.RoundBet(), host.GetActivePaylines());
    }
    SumWins(spin.result);
}

void Shape(PackSpin& spin) {
    if (spin.stage == "Bonus")
        if (const HighLowAct* const pair = TriggerPair(spin.host)) PayWithPair(spin, *pair);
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
