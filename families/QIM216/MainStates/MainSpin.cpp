// In the free games the cells that a wild's leftward expansion covers join every award of the act, whether or not the award
// holds the wild, so that the animation, the win cycle and the win boxes show the whole expanded wild. The member is the
// family's alone: an earlier layer's change of the award list is not made.
#include <algorithm>

#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"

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

// The cells, from 0, that the wild's expansion turns wild: leftwards to reel 2, as the pack converts them whatever its
// movie covers.
List<host::Cell> CoveredBy(const WildCell& wild) {
    List<host::Cell> cells;
    for (int reel = wild.reel - 1; reel >= 2; --reel) cells.push_back({reel - 1, wild.segment - 1});
    return cells;
}

bool Involves(const host::Award& award, const host::Cell& cell) {
    return std::find(award.involved.begin(), award.involved.end(), cell) != award.involved.end();
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const List<WildCell> wilds = WildCells(game);
    for (host::Award& award : awards)
        for (const WildCell& wild : wilds)
            for (const host::Cell& cell : CoveredBy(wild))
                if (!Involves(award, cell)) award.involved.push_back(cell);
    game.Print("\tPOST MODIFIED AWARD LIST:");
    game.Utility()._printAwardList();
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM216
