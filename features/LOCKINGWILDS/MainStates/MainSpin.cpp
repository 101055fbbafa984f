// Before the bonus parses an act's awards: awards that win nothing go where locked wilds are scatters, and an award that a
// locked double or triple reaches early loses the cells past its count.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

void DropSurplusCells(Game& game, host::Award& award) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    int sum = 0;
    for (int position = 1; position <= award.involved.size(); ++position) {
        const host::Cell& cell = award.involved[position];
        const int level = LockedLevel(game, cell.reel + 1, cell.segment + 1);
        const int* const shown = FindCell(visible, cell.reel + 1, cell.segment + 1);
        const int symbol = level > 0 ? level - 1 : shown ? *shown : -1;
        if (symbol >= 0) sum += evaluator.GetSymbolQuantity(symbol);
        if (sum < award.ofAKindCount) continue;
        award.involved.resize(position);
        return;
    }
}

void ModifyAwardList(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return;
    const LockingWildsHelper& helper = LockingWildsOf(game);
    if (helper.ScatterWilds) {
        List<host::Award> paying;
        for (host::Award& award : awards)
            if (award.win > 0) paying.push_back(std::move(award));
        awards = std::move(paying);
    }
    if (helper.UpgradingWilds)
        for (host::Award& award : awards)
            if (award.ofAKindCount > 0) DropSurplusCells(game, award);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList = ModifyAwardList;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
