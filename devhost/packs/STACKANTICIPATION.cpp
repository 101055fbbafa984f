// The stack anticipation's results: some spins land the first reels full of a major symbol, so that the reels after them
// anticipate; the act is evaluated again from its new stops.
//
// [features.STACKANTICIPATION]: `symbol` (the major stacked, "M1" by default; its strips need a run as tall as the window),
// `chance` (of a random spin landing a stack, 0.25 by default). Gaffe key: `stack_reels`, how many reels from reel 1 the
// stack fills (0: none).
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/packs/Stacked.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const int reels = static_cast<int>(host.Reels(spin.stage).strips.size());
    int width = 0;
    if (spin.gaffe && spin.gaffe->options.Has("stack_reels"))
        width = std::clamp(spin.gaffe->options.Int("stack_reels"), 0, reels);
    else if (!spin.gaffe && host.uniform() < spin.options.Number("chance", 0.25))
        width = 1 + std::min(reels - 1, static_cast<int>(host.uniform() * reels));
    LandStack(spin, StackSymbol(spin, "symbol", "M1"), width);
}

const PackRegistration registration{{.layer = "features/STACKANTICIPATION", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
