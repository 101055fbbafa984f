// The cluster-pays pack's results: in a stage whose math flags hold "GroupPays", the line awards give way to clusters. A
// cluster is a set of cells joined by their sides that hold one symbol, wilds standing in; one of `least` cells or more
// pays the symbol's pay for that many of a kind (the longest listed where it is larger), in bet units. Scatters pay as
// they do everywhere.
//
// [features.CLUSTERTALLEX]: `least` (5 by default), the fewest cells that pay.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

// The cells of the symbol's cluster that holds the cell, from 0, in the order the search reaches them.
List<host::Cell> ClusterAt(const Maths& maths, const Picture& picture, int symbol, host::Cell start, Picture& seen) {
    List<host::Cell> cells{start}, queue{start};
    seen[start.reel][start.segment] = 1;
    const int reels = picture.size(), rows = picture[0].size();
    for (int next = 1; next <= queue.size(); ++next) {
        const host::Cell cell = queue[next];
        for (const host::Cell step : {host::Cell{-1, 0}, host::Cell{1, 0}, host::Cell{0, -1}, host::Cell{0, 1}}) {
            const int reel = cell.reel + step.reel, row = cell.segment + step.segment;
            if (reel < 0 || reel >= reels || row < 0 || row >= rows || seen[reel][row]) continue;
            const int shown = picture[reel][row];
            if (shown != symbol && !maths.IsWild(shown)) continue;
            seen[reel][row] = 1;
            cells.push_back({reel, row});
            queue.push_back({reel, row});
        }
    }
    return cells;
}

long long ClusterPay(const Maths& maths, int symbol, int size) {
    const auto found = maths.pays.find(symbol);
    if (found == maths.pays.end() || found->second.empty()) return 0;
    return found->second[std::min<std::size_t>(size, found->second.size()) - 1];
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    if (reels.flags.find("GroupPays") == std::string::npos || (spin.gaffe && spin.gaffe->result)) return;
    const int least = spin.options.Int("least", 5);
    const Money unit = host.RoundBet() / Money(reels.betUnits);
    spin.result.win = 0;
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(reels, {act.stops.begin(), act.stops.end()});
        List<host::Award> awards;
        for (host::Award& award : act.awards)
            if (award.paylines.empty()) awards.push_back(std::move(award));
        for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol) {
            if (symbol == maths.scatter || maths.IsWild(symbol)) continue;
            Picture seen(picture.size(), std::vector<int>(picture[0].size(), 0));
            for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
                for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row) {
                    if (picture[reel][row] != symbol || seen[reel][row]) continue;
                    List<host::Cell> cells = ClusterAt(maths, picture, symbol, {reel, row}, seen);
                    // A wild may join clusters of several symbols.
                    for (const host::Cell& cell : cells)
                        if (maths.IsWild(picture[cell.reel][cell.segment])) seen[cell.reel][cell.segment] = 0;
                    const long long pay = cells.size() >= least ? ClusterPay(maths, symbol, cells.size()) : 0;
                    if (pay <= 0) continue;
                    host::Award& award = awards.push_back({});
                    award.type = symbol;
                    award.ofAKindCount = cells.size();
                    award.win = unit * Money(pay);
                    award.involved = std::move(cells);
                }
        }
        act.awards = std::move(awards);
        act.win = 0;
        for (const host::Award& award : act.awards) act.win += award.win;
        spin.result.win += act.win;
    }
}

const PackRegistration registration{{.layer = "features/CLUSTERTALLEX", .shape = Shape}};

}  // namespace
}  // namespace rw::dev
