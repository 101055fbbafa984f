// The game QIM234's results: its independent cells pay clusters, as the cluster maker finds them, a split symbol counting
// for its major; the host names every cluster's cells by independent reel, flagged for conversion, in the search's order.
//
// [features.QIM234]: `least` (4 by default), the fewest cells that pay.
#include "devhost/packs/Clusters.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw::dev {
namespace {

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    if (!reels.independent || (spin.gaffe && spin.gaffe->result)) return;
    const int offset = host.GetSymbolAtAttributeIndex(spin.stage, "Split", 0) - host.GetSymbolAtAttributeIndex(spin.stage, "Major", 0);
    const auto joins = [&](int symbol, int shown) {
        return shown == symbol || maths.IsWild(shown) || (host.CheckSymbolAttr(spin.stage, symbol, "Major") && shown == symbol + offset);
    };
    const auto byIndependentReel = [&](host::Award& award) {
        award.Ext<IndependentAward>().ChangeToDisp = true;
        for (host::Cell& cell : award.involved) cell = {reels.StripOf(cell.reel, cell.segment), 0};
    };
    PayClusters(spin, spin.options.Int("least", 4), joins, byIndependentReel);
}

const PackRegistration registration{{.layer = "games/QIM234", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
