// In the free games the cells that a wild's leftward expansion covers take part in the awards that the wild takes part in,
// so that the animation, the win cycle and the win boxes show the whole expanded wild.
#include <algorithm>

#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

namespace rw::QIM216 {
namespace {

// Reel and segment from 1.
struct WildCell {
    int reel = 1, segment = 1;
};

List<WildCell> WildCells(Game& game) {
    List<WildCell> wilds;
    const VisibleSymbolGrid& visible = game.BonusUtility->VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment)
            if (game.Symbol->Attr(visible[reel][segment], "Wild")) wilds.push_back({reel, segment});
    return wilds;
}

// The cells, from 0, that the wild's expansion covers: leftwards to reel 2, no further than the pack's maximum expansion.
List<host::Cell> CoveredBy(Game& game, const WildCell& wild) {
    const std::optional<int> most = ExpandingWildsOf(game).maxExpansion;
    const int end = std::max(2, most ? wild.reel - *most : 2);
    List<host::Cell> cells;
    for (int reel = wild.reel - 1; reel >= end; --reel) cells.push_back({reel - 1, wild.segment - 1});
    return cells;
}

bool Involves(const host::Award& award, const host::Cell& cell) {
    return std::find(award.involved.begin(), award.involved.end(), cell) != award.involved.end();
}

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    previous(self, awards);
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const List<WildCell> wilds = WildCells(game);
    for (host::Award& award : awards)
        for (const WildCell& wild : wilds) {
            const List<host::Cell> covered = CoveredBy(game, wild);
            const bool takesPart =
                Involves(award, {wild.reel - 1, wild.segment - 1}) ||
                std::any_of(covered.begin(), covered.end(), [&](const host::Cell& cell) { return Involves(award, cell); });
            if (!takesPart) continue;
            for (const host::Cell& cell : covered)
                if (!Involves(award, cell)) award.involved.push_back(cell);
        }
    game.Print("\tPOST MODIFIED AWARD LIST:");
    game.Utility()._printAwardList();
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(ModifyAwardList);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM216
