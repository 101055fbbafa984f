// The win cycle of the base spin keeps the multiplier on every multiplier wild it shows.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

void DrawAward(Previous<&WinCycle::DrawAward> previous, WinCycle& self, const host::Award& award) {
    previous(self, award);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.CurrentAct != 1) return;
    const VisibleSymbolGrid& window = utility.VisibleSymbols;
    for (int reel = 1; reel <= window.size(); ++reel)
        for (int segment = 1; segment <= window[reel].size(); ++segment)
            if (game.Stage->GetSymbolName(window[reel][segment]) == "WD2")
                game.Symbol->Ext<MultiplierSymbol>().DrawMultiplierOverlay(reel, segment, game.Layer("SymbolAnimation") + 1);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawAward.Wrap(DrawAward);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM246
