// The placeholder game's results are the super-symbol pack's: its strips mark no super symbols for the host to fill in, but
// hold placeholders, whose symbol the game draws itself. Their cells and the fillers beside them are a larger picture with no
// symbol of its own to check; so are the cells that a bonus symbol's smart movie covers, two by two from its own, and an
// oversized symbol's cell, whose art, twice the cell each way, centres on the corner of the cell diagonally below it.
#include "core/Numbers.h"
#include "devhost/DevHost.h"
#include "devhost/Pack.h"

namespace rw::dev {
namespace {

int SymbolAt(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const std::vector<int>& strip = host.Reels(stage).strips[reel - 1];
    return strip[Modulo(act.stops[reel] + row - 1, static_cast<int>(strip.size()))];
}

std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    const Maths& maths = host.config.maths;
    const int symbol = SymbolAt(host, stage, act, reel, row);
    const auto oversized = [&maths](int shown) {
        const auto found = maths.attributes.find(shown);
        return found != maths.attributes.end() && found->second == "Oversized";
    };
    if (symbol == maths.SymbolIndex("SS") || symbol == maths.SymbolIndex("FF") || oversized(symbol)) return -1;
    for (const auto& [left, up] : {std::pair{1, 0}, {0, 1}, {1, 1}}) {
        if (reel - left < 1 || row - up < 1) continue;
        const int before = SymbolAt(host, stage, act, reel - left, row - up);
        if (before == maths.scatter || (left == 1 && up == 1 && oversized(before))) return -1;
    }
    return std::nullopt;
}

const PackRegistration registration{{.layer = "games/QIM229", .shown = Shown}};

}  // namespace
}  // namespace rw::dev
