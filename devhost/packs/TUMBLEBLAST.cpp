// The tumble blast's results: after each act, every activator on the reels removes the cells its kind reaches (the four
// diagonal neighbours for X, the four beside it for plus, all eight for box), besides the act's winners; the removed cells
// note the activator, and the spent activators come back in the next act as the "TransformTo" symbol.
#include "features/TUMBLEBLAST/TumbleBlast.h"

#include "devhost/DevHost.h"
#include "devhost/packs/Cascade.h"

namespace rw::dev {
namespace {

constexpr int MinActivator = 12;

bool Activator(DevHost& host, std::string_view stage, int symbol) {
    return symbol >= MinActivator && symbol < host.GetBonusSymbol(stage);
}

// Reel and row steps that a kind reaches.
std::vector<std::pair<int, int>> Reach(DevHost& host, std::string_view stage, int symbol) {
    if (host.CheckSymbolAttr(stage, symbol, "XBlast")) return {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    if (host.CheckSymbolAttr(stage, symbol, "PlusBlast")) return {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    if (host.CheckSymbolAttr(stage, symbol, "BoxBlast")) return {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    return {};
}

void Blast(PackSpin& spin, const Picture& picture, Grid<bool>& pops, host::Act& act) {
    DevHost& host = spin.host;
    const int reels = static_cast<int>(picture.size());
    Grid<int> activators = Grid<int>::Filled(reels, List<int>::Filled(static_cast<int>(picture[0].size()), -1));
    bool any = false;
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row) {
            const int symbol = picture[reel][row];
            if (!Activator(host, spin.stage, symbol)) continue;
            for (const auto& [dr, ds] : Reach(host, spin.stage, symbol)) {
                const int r = reel + dr, s = row + ds;
                if (r < 0 || r >= reels || s < 0 || s >= static_cast<int>(picture[r].size())) continue;
                if (Activator(host, spin.stage, picture[r][s])) continue;
                pops[r + 1][s + 1] = true;
                activators[r + 1][s + 1] = symbol;
                any = true;
            }
        }
    // Activators stay on the reels: they turn into the replacement.
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < static_cast<int>(picture[reel].size()); ++row)
            if (Activator(host, spin.stage, picture[reel][row])) pops[reel + 1][row + 1] = false;
    if (any) act.Ext<BlastAct>().popsActivator = std::move(activators);
}

void Shape(PackSpin& spin) {
    DevHost& host = spin.host;
    const std::string stage(spin.stage);
    const int transformTo = host.GetSymbolAtAttributeIndex(stage, "TransformTo", 0);
    Cascade(spin, {.morePops = Blast,
                   .keptAs = [&host, stage, transformTo](int symbol) { return Activator(host, stage, symbol) ? transformTo : symbol; }});
}

// Finishing an act that had awards turns its activators into the replacement.
std::optional<int> Shown(DevHost& host, std::string_view stage, const host::Act& act, int reel, int row) {
    if (act.awards.empty()) return std::nullopt;
    const std::optional<int> symbol = TumblePictureCell(act, reel, row);
    if (!symbol || !Activator(host, stage, *symbol)) return std::nullopt;
    return host.GetSymbolAtAttributeIndex(stage, "TransformTo", 0);
}

const PackRegistration registration{{.layer = "features/TUMBLEBLAST", .shape = Shape, .shown = Shown}};

}  // namespace
}  // namespace rw::dev
