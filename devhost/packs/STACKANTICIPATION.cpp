// The stack anticipation's results: some spins land the first reels full of a major symbol, so that the reels after them
// anticipate; the act is evaluated again from its new stops.
//
// [features.STACKANTICIPATION]: `symbol` (the major stacked, "M1" by default; its strips need a run as tall as the window),
// `chance` (of a random spin landing a stack, 0.25 by default). Gaffe key: `stack_reels`, how many reels from reel 1 the
// stack fills (0: none).
#include "devhost/packs/Stacked.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    LandStack(spin, StackSymbol(spin, "symbol", "M1"), StackWidth(spin, "stack_reels", 0.25, 1));
}

const PackRegistration registration{{.layer = "features/STACKANTICIPATION", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
