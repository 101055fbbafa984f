// The cluster-pays pack's results: in a stage whose math flags hold "GroupPays", the line awards give way to clusters. A
// cluster is a set of cells joined by their sides that hold one symbol, wilds standing in; one of `least` cells or more
// pays the symbol's pay for that many of a kind (the longest listed where it is larger), in bet units. Scatters pay as
// they do everywhere.
//
// [features.CLUSTERTALLEX]: `least` (5 by default), the fewest cells that pay.
#include "devhost/DevHost.h"
#include "devhost/Pack.h"
#include "devhost/packs/Clusters.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    const Maths& maths = spin.host.config.maths;
    if (spin.host.Reels(spin.stage).flags.find("GroupPays") == std::string::npos || (spin.gaffe && spin.gaffe->result)) return;
    PayClusters(
        spin, spin.options.Int("least", 5), [&](int symbol, int shown) { return shown == symbol || maths.IsWild(shown); },
        [](host::Award&) {});
}

const PackRegistration registration{{.layer = "features/CLUSTERTALLEX", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
