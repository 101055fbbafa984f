// The transforming-majors family's reels at rest: where one major fills every cell of two or more reels, each such reel
// shows the major's stacked symbol, twelve places on, in its top cell, and its other cells are hidden under it.
#include <algorithm>

#include "devhost/DevHost.h"
#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

constexpr int StackedOffset = 12;

// The major that fills the reel (from 0), or none.
std::optional<int> WholeReelMajor(DevHost& host, std::string_view stage, const std::vector<int>& cells) {
    if (cells.empty() || !host.CheckSymbolAttr(stage, cells.front(), "Major")) return std::nullopt;
    if (!std::all_of(cells.begin(), cells.end(), [&](int symbol) { return symbol == cells.front(); })) return std::nullopt;
    return cells.front();
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (act.stops.empty()) return std::nullopt;
    const Picture picture = PictureOf(host.Reels(stage), act);
    if (reel < 1 || reel > static_cast<int>(picture.size())) return std::nullopt;
    const std::optional<int> major = WholeReelMajor(host, stage, picture[reel - 1]);
    if (!major) return std::nullopt;
    int reels = 0;
    for (const std::vector<int>& cells : picture) reels += WholeReelMajor(host, stage, cells) == major ? 1 : 0;
    if (reels < 2) return std::nullopt;
    return row == 1 ? *major + StackedOffset : -1;
}

const PackRegistration registration{{.layer = "families/QIM165", .shown = Shown}};

}  // namespace
}  // namespace rw::dev
