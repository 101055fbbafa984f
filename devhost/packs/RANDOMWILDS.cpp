// The random wilds' results: in each stage that the layout enables, some spins turn cells wild. The act pays what the
// picture with those wilds shows, and reports the cells as a zero-win "ScatterTallex" award, which the game takes out. A
// bonus symbol of an act that leads on keeps its place, as the game keeps it.
//
// [features.RANDOMWILDS]: `chance` that a random spin has wilds (0.3), `most` wilds on one (3, no more than the inner reels'
// cells). A gaffe's `wilds` lists the main spin's cells, [reel, row] from 1, and
// `bonus_wilds` those of every free spin; a gaffe without them has no wilds.
#include <algorithm>

#include "devhost/packs/Converted.h"

namespace rw::dev {
namespace {

struct Chosen {
    int reel = 0, row = 0;
};

std::vector<Chosen> ChooseCells(PackSpin& spin, const Picture& picture) {
    std::vector<Chosen> cells;
    const std::string_view key = spin.stage == "Main" ? "wilds" : "bonus_wilds";
    if (spin.gaffe && spin.gaffe->options.Has(key)) {
        for (const Tree& cell : spin.gaffe->options.Items(key)) cells.push_back({cell.Items()[1].Int() - 1, cell.Items()[2].Int() - 1});
        return cells;
    }
    DevHost& host = spin.host;
    if (spin.gaffe || host.uniform() >= spin.options.Number("chance", 0.3)) return cells;
    const int reels = static_cast<int>(picture.size()), rows = static_cast<int>(picture[0].size());
    const int inner = std::max(0, reels - 2) * rows;
    const int most = std::min(spin.options.Int("most", 3), inner);
    const int count = most > 0 ? 1 + std::min(most - 1, static_cast<int>(host.uniform() * most)) : 0;
    while (static_cast<int>(cells.size()) < count) {
        const Chosen cell{std::min(reels - 1, static_cast<int>(host.uniform() * reels)),
                          std::min(rows - 1, static_cast<int>(host.uniform() * rows))};
        if (std::none_of(cells.begin(), cells.end(), [&](const Chosen& c) { return c.reel == cell.reel && c.row == cell.row; }))
            cells.push_back(cell);
    }
    return cells;
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    if ((spin.gaffe && spin.gaffe->result) || !EnabledFor(host, "RANDOM_WILDS_CONFIG", spin.stage)) return;
    const int wild = host.GetSymbolAtAttributeIndex(spin.stage, "Wild", 0);
    host::Act& act = spin.result.acts[1];
    Picture picture = LandedPicture(host, spin.stage, act);
    const std::vector<Chosen> cells = ChooseCells(spin, picture);
    if (cells.empty()) return;
    host::Award carrier;
    carrier.type = wild;
    carrier.win = Money(0);
    carrier.outcomeType = "ScatterTallex";
    const bool leadsOn = act.nextStageKey.has_value();
    for (const Chosen& cell : cells) {
        carrier.involved.push_back({.reel = cell.reel, .segment = cell.row});
        int& symbol = picture.at(cell.reel).at(cell.row);
        if (!(leadsOn && host.CheckSymbolAttr(spin.stage, symbol, "Bonus"))) symbol = wild;
    }
    Repaint(spin, act, picture);
    act.awards.push_back(std::move(carrier));
    Total(spin.result);
}

const PackRegistration registration{{.layer = "features/RANDOMWILDS", .shape = Shape, .shown = ShownConverted}};

}  // namespace
}  // namespace rw::dev
