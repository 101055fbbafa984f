// The random wilds' results: in each stage that the layout enables, some spins turn cells wild (devhost/packs/RandomWildCells.h,
// read from [features.RANDOMWILDS]).
#include "devhost/packs/RandomWildCells.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    if ((spin.gaffe && spin.gaffe->result) || !EnabledFor(spin.host, "RANDOM_WILDS_CONFIG", spin.stage)) return;
    if (AddRandomWilds(spin, spin.result.acts[1])) Total(spin.result);
}

const PackRegistration registration{{.layer = "features/RANDOMWILDS", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
