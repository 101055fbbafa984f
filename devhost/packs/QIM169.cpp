// The family QIM169's results: its independent cells pay groups, as the cluster maker finds them, wilds standing in; the
// host names each group's cells by display reel and row. At rest, a bonus symbol shows its look on reels 3 and 4, and
// after the win animation a winning major or wild shows its post-win symbol, as far on as the layout's SYMBOLOFFSETS say.
//
// [features.QIM169]: `least` (4 by default), the fewest cells that pay.
#include <algorithm>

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

constexpr int ReelThreeLook = 11, ReelFourLook = 12;

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (act.stops.empty()) return std::nullopt;
    const Picture picture = PictureOf(host.Reels(stage), act);
    if (reel < 1 || reel > static_cast<int>(picture.size()) || row < 1 || row > static_cast<int>(picture[reel - 1].size()))
        return std::nullopt;
    const int symbol = picture[reel - 1][row - 1];
    if (host.CheckSymbolAttr(stage, symbol, "Bonus")) {
        if (reel == 3) return ReelThreeLook;
        if (reel == 4) return ReelFourLook;
        return std::nullopt;
    }
    const bool won = act.win > Money() && std::any_of(act.awards.begin(), act.awards.end(), [&](const host::Award& award) {
                         return std::any_of(award.involved.begin(), award.involved.end(),
                                            [&](const host::Cell& cell) { return cell.reel == reel - 1 && cell.segment == row - 1; });
                     });
    if (!won) return std::nullopt;
    const std::string name = host.GetSymbolName(stage, symbol);
    const Tree& offsets = host.config.layout.At("SYMBOLOFFSETS");
    if (name.starts_with('H')) return symbol + static_cast<int>(offsets.Number("MAJORS", 0));
    if (name.starts_with('W')) return symbol + static_cast<int>(offsets.Number("WILD", 0));
    return std::nullopt;
}

const PackRegistration registration{{.layer = "families/QIM169", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
