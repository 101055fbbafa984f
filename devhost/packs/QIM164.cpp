// The credit-value family's results: each act gives every reel that shows a value symbol a credit amount, a whole number of
// bets from 1 to 5 chosen by the reel and the act's stop (a gaffe's `values` sets them), and 0 to the other reels. The
// amounts are shown only: the act's win is the host's evaluation of its lines.
#include "families/QIM164/QIM164.h"

#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

bool ShowsValueSymbol(DevHost& host, std::string_view stage, const host::Act& act, int reel) {
    const StageMaths& reels = host.Reels(stage);
    const std::vector<int>& strip = reels.strips[reel - 1];
    const auto& attributes = host.config.maths.attributes;
    for (int row = 1; row <= reels.rows; ++row) {
        const int symbol = strip[Modulo(act.stops[reel] + row - 1, static_cast<int>(strip.size()))];
        if (const auto found = attributes.find(symbol); found != attributes.end() && found->second == "WYSIWYG") return true;
    }
    return false;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const int reelCount = static_cast<int>(host.Reels(spin.stage).strips.size());
    const Tree* const given = spin.gaffe && spin.gaffe->options.Has("values") ? &spin.gaffe->options.At("values") : nullptr;
    for (host::Act& act : spin.result.acts) {
        if (act.stops.size() < reelCount) continue;
        List<Money>& values = act.Ext<ReelValues>().wilds.emplace();
        for (int reel = 1; reel <= reelCount; ++reel) {
            const int bets = given ? given->Items()[reel].Int() : 1 + Modulo(act.stops[reel] + reel, 5);
            values.push_back(ShowsValueSymbol(host, spin.stage, act, reel) ? host.RoundBet() * Money(bets) : Money(0));
        }
    }
}

const PackRegistration registration{{.layer = "families/QIM164", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
