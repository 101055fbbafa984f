#pragma once

// The cluster search that the cluster makers share: cells joined by their sides that belong to one symbol's cluster.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"
#include "host/Results.h"

namespace rw::dev {

// The cells, from 0, of the cluster that holds the start cell, in the order the search reaches them, each marked in `seen`;
// `joins(shown)` tells whether a cell that shows that symbol belongs to it.
template <class Joins>
List<host::Cell> ClusterAt(const Picture& picture, host::Cell start, Picture& seen, Joins joins) {
    List<host::Cell> cells{start}, queue{start};
    seen[start.reel][start.segment] = 1;
    const int reels = picture.size(), rows = picture[0].size();
    for (int next = 1; next <= queue.size(); ++next) {
        const host::Cell cell = queue[next];
        for (const host::Cell step : {host::Cell{-1, 0}, host::Cell{1, 0}, host::Cell{0, -1}, host::Cell{0, 1}}) {
            const int reel = cell.reel + step.reel, row = cell.segment + step.segment;
            if (reel < 0 || reel >= reels || row < 0 || row >= rows || seen[reel][row] || !joins(picture[reel][row])) continue;
            seen[reel][row] = 1;
            cells.push_back({reel, row});
            queue.push_back({reel, row});
        }
    }
    return cells;
}

// The symbol's pay for a cluster of that many cells, in bet units: the longest listed where it is larger.
inline long long ClusterPay(const Maths& maths, int symbol, int size) {
    const auto found = maths.pays.find(symbol);
    if (found == maths.pays.end() || found->second.empty()) return 0;
    return found->second[std::min<std::size_t>(size, found->second.size()) - 1];
}

// Gives every act of the spin the clusters of its picture in place of its line awards, keeping the others, and sums the wins.
// A cluster of `least` cells or more pays its symbol's pay for its size times the bet unit. `joins(symbol, shown)`: a cell
// that shows `shown` belongs to a cluster of `symbol`; wilds may join clusters of several symbols. `place(award)` finishes
// each cluster's award.
template <class Joins, class Place>
void PayClusters(PackSpin& spin, int least, Joins joins, Place place) {
    DevHost& host = spin.host;
    const Maths& maths = host.config.maths;
    const StageMaths& reels = host.Reels(spin.stage);
    const Money unit = host.RoundBet() / Money(reels.betUnits);
    for (host::Act& act : spin.result.acts) {
        const Picture picture = PictureOf(reels, act);
        List<host::Award> awards;
        for (host::Award& award : act.awards)
            if (award.paylines.empty()) awards.push_back(std::move(award));
        for (int symbol = 0; symbol < static_cast<int>(maths.symbols.size()); ++symbol) {
            if (symbol == maths.scatter || maths.IsWild(symbol)) continue;
            Picture seen(picture.size(), std::vector<int>(picture[0].size(), 0));
            for (int reel = 0; reel < static_cast<int>(picture.size()); ++reel)
                for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row) {
                    if (picture[reel][row] != symbol || seen[reel][row]) continue;
                    List<host::Cell> cells = ClusterAt(picture, {reel, row}, seen, [&](int shown) { return joins(symbol, shown); });
                    for (const host::Cell& cell : cells)
                        if (maths.IsWild(picture[cell.reel][cell.segment])) seen[cell.reel][cell.segment] = 0;
                    const long long pay = cells.size() >= least ? ClusterPay(maths, symbol, cells.size()) : 0;
                    if (pay <= 0) continue;
                    host::Award& award = awards.push_back({});
                    award.type = symbol;
                    award.ofAKindCount = cells.size();
                    award.win = unit * Money(pay);
                    award.involved = std::move(cells);
                    place(award);
                }
        }
        act.awards = std::move(awards);
    }
    SumWins(spin.result);
}

}  // namespace rw::dev
