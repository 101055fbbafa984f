#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "devhost/packs/Converted.h"

// For the makers whose hosts turn random cells of an act wild: the act pays what the picture with those wilds shows, and
// reports the cells as a zero-win "ScatterTallex" award of the wild, which the game takes out. A bonus symbol of an act that
// leads on keeps its place (see KeptBonusCells).
//
// Settings: `chance` that a random spin has wilds (0.3), `most` wilds on one (3, no more than the inner reels' cells). A
// gaffe's `wilds` lists the main spin's cells, [reel, row] from 1, and `bonus_wilds` those of every free spin; a gaffe without
// them has no wilds.
namespace rw::dev {

struct WildCell {
    int reel = 0, row = 0;
};

inline std::vector<WildCell> ChooseWildCells(PackSpin& spin, const Picture& picture) {
    std::vector<WildCell> cells;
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
        const WildCell cell{std::min(reels - 1, static_cast<int>(host.uniform() * reels)),
                            std::min(rows - 1, static_cast<int>(host.uniform() * rows))};
        if (std::none_of(cells.begin(), cells.end(), [&](const WildCell& c) { return c.reel == cell.reel && c.row == cell.row; }))
            cells.push_back(cell);
    }
    return cells;
}

// The zero-win award that reports the act's wild cells: a maker that pays the act's picture again keeps it.
inline bool IsWildCarrier(const host::Award& award) {
    return award.outcomeType == "ScatterTallex" && award.win == 0;
}

// Whether the carrier names the cells of the bonus symbols that keep their place: the random-wilds feature keeps them itself
// and flies a wild onto them all the same, where a game that turns every cell of the carrier wild must not hear of them.
enum class KeptBonusCells { Named, Left };

// Turns the chosen cells of the act wild and adds their carrier award; false when the spin has none.
inline bool AddRandomWilds(PackSpin& spin, host::Act& act, KeptBonusCells kept = KeptBonusCells::Named) {
    DevHost& host = spin.host;
    const int wild = host.GetSymbolAtAttributeIndex(spin.stage, "Wild", 0);
    Picture picture = LandedPicture(host, spin.stage, act);
    const std::vector<WildCell> cells = ChooseWildCells(spin, picture);
    if (cells.empty()) return false;
    host::Award carrier;
    carrier.type = wild;
    carrier.win = Money(0);
    carrier.outcomeType = "ScatterTallex";
    const bool leadsOn = act.nextStageKey.has_value();
    for (const WildCell& cell : cells) {
        int& symbol = picture.at(cell.reel).at(cell.row);
        const bool keeps = leadsOn && host.CheckSymbolAttr(spin.stage, symbol, "Bonus");
        if (!keeps) symbol = wild;
        if (!keeps || kept == KeptBonusCells::Named) carrier.involved.push_back({.reel = cell.reel, .segment = cell.row});
    }
    Repaint(spin, act, picture);
    if (!carrier.involved.empty()) act.awards.push_back(std::move(carrier));
    return true;
}

// The game keeps a pick symbol under a random wild when the act has a list of picks, which a later maker may deal: that
// maker calls this once it has, and the act pays its picture with those symbols back. The act's lead stays as it is.
inline void KeepPickSymbols(PackSpin& spin, host::Act& act) {
    ConvertedPicture* const converted = act.FindExt<ConvertedPicture>();
    if (!converted || act.pickedList.empty()) return;
    DevHost& host = spin.host;
    const Picture landed = LandedPicture(host, spin.stage, act);
    bool kept = false;
    for (const host::Award& award : act.awards) {
        if (!IsWildCarrier(award)) continue;
        for (const host::Cell& cell : award.involved) {
            const int symbol = landed.at(cell.reel).at(cell.segment);
            int& shown = converted->picture.at(cell.reel).at(cell.segment);
            if (shown == symbol || !host.CheckSymbolAttr(spin.stage, symbol, "PickBonus")) continue;
            shown = symbol;
            kept = true;
        }
    }
    if (!kept) return;
    const host::Act again = EvaluatePicture(host.config.maths, spin.stage, converted->picture, host.RoundBet(), host.GetActivePaylines());
    List<host::Award> awards = again.awards;
    for (const host::Award& award : act.awards)
        if (IsWildCarrier(award)) awards.push_back(award);
    act.awards = std::move(awards);
    act.win = again.win;
}

}  // namespace rw::dev
