// After the free games the main reels show again what they stopped on before the free-games pick turned the middle reels
// into bonus symbols.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

void RestoreReels(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Grid<int>& saved = MysteryOf(game).savedVisibleSymbols;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const int* const symbol = FindCell(saved, reel, segment);
            if (!symbol) continue;
            cells[reel][segment].index = *symbol;
            cells[reel][segment].name = game.Stage->GetSymbolName(*symbol);
            if (int* const visible = FindCell(utility.VisibleSymbols, reel, segment)) *visible = *symbol;
        }
    previous(self, previousState);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->OnStateStart.Wrap(RestoreReels);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM183
