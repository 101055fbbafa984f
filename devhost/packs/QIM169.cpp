// The family QIM169's results: its independent cells pay groups, as the cluster maker finds them, wilds standing in; the
// host names each group's cells by display reel and row.
//
// [features.QIM169]: `least` (4 by default), the fewest cells that pay.
#include "devhost/packs/Clusters.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    const Maths& maths = spin.host.config.maths;
    if (spin.host.Reels(spin.stage).flags.find("GroupPays") == std::string::npos || (spin.gaffe && spin.gaffe->result)) return;
    PayClusters(
        spin, spin.options.Int("least", 4), [&](int symbol, int shown) { return shown == symbol || maths.IsWild(shown); },
        [](host::Award&) {});
}

const PackRegistration registration{{.layer = "families/QIM169", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
