// The bonus spin gathers the collect symbols on the block into one award per group; the main stage makes no capture award.
#include "common/MainStates/Spin.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// During the bonus, the visible grid is scanned for collect symbols, their cells are grouped by
// symbol, and each group is written to an award of the current act. The main stage returns at
// once.
void CollectIntoAwards(Spin& self) {
    Game& game = self.game;
    if (!game.InBonus()) return;
    List<host::Award>& awards = game.CurrentAct().awards;
    StageUtility& bonus = *game.BonusUtility;
    const int reelPos = BlockOf(bonus).reelPos;
    std::map<int, List<host::Cell>> cells;
    const VisibleSymbolGrid& visible = bonus.VisibleSymbols;
    // Cells are counted from zero and from the block's first reel: with the block at reel 2, reel
    // 3 and row 1 become 1 and 0.
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int row = 1; row <= visible[reel].size(); ++row)
            if (GroupOf(game, visible[reel][row])) cells[visible[reel][row]].push_back({reel - reelPos, row - 1});
    for (auto& [symbol, involved] : cells) {
        // An award that already has this type gets its cells replaced, so no second award is added
        // for the symbol.
        const auto found = std::find_if(awards.begin(), awards.end(), [&](const host::Award& award) { return award.type == symbol; });
        if (found != awards.end()) {
            found->involved = std::move(involved);
            continue;
        }
        host::Award& award = awards.push_back({});
        award.type = symbol;
        award.involved = std::move(involved);
    }
}

void Load(Game& game) {
    game.MainStates.spin->GrabCaptureWins = CollectIntoAwards;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
