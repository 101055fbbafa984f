// The respin family's results: a main act that shows the multiplier wild "WD2" in the middle of reel 2 respins. Reel 2 is
// held at its stop and reels 1 and 3 take new stops on their strips, each act evaluated afresh; the respins go on, up to
// three, until one of them wins. The host alone decides them; the family only shows them.
//
// Gaffe keys: `respins` (the count, whatever the acts win) and `respin_stops` (for each respin, the stops of reels 1 and 3).
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int Held = 2, Most = 3;

bool Triggers(DevHost& host, const host::Act& act) {
    const int wild = host.config.maths.SymbolIndex("WD2");
    const Picture picture = PictureOf(host.Reels("Main"), act);
    return wild >= 0 && picture.size() >= Held && picture[Held - 1].size() >= 2 && picture[Held - 1][1] == wild;
}

void Shape(PackSpin& spin) {
    host::StageResult& result = spin.result;
    if (spin.stage != "Main" || result.acts.empty() || result.acts[1].nextStageKey) return;
    DevHost& host = spin.host;
    const bool forced = spin.gaffe && spin.gaffe->options.Has("respins");
    if (!forced && !Triggers(host, result.acts[1])) return;
    const int count = forced ? spin.gaffe->options.Int("respins") : Most;
    const List<Tree>* given = spin.gaffe && spin.gaffe->options.Has("respin_stops") ? &spin.gaffe->options.Items("respin_stops") : nullptr;
    const StageMaths& reels = host.Reels("Main");
    std::vector<int> stops(result.acts[1].stops.begin(), result.acts[1].stops.end());
    for (int respin = 1; respin <= count; ++respin) {
        for (int reel = 1; reel <= static_cast<int>(stops.size()); ++reel) {
            if (reel == Held) continue;
            const int length = reels.strips[reel - 1].size();
            const List<Tree>* pair = given && given->Has(respin) ? &(*given)[respin].Items() : nullptr;
            const int slot = reel < Held ? 1 : 2;
            stops[reel - 1] =
                pair && pair->Has(slot) ? (*pair)[slot].Int() % length : std::min(length - 1, static_cast<int>(host.uniform() * length));
        }
        host::Act act = Evaluate(host.config.maths, "Main", stops, host.RoundBet(), host.GetActivePaylines());
        act.nextStageKey.reset();
        act.nextStageSpins = 0;
        const bool won = act.win > 0;
        result.acts.push_back(std::move(act));
        if (!forced && won) break;
    }
    Total(result);
}

const PackRegistration registration{{.layer = "families/QIM246", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
