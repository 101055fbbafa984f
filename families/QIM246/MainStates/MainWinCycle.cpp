// The win cycle of the base spin keeps the multiplier on every multiplier wild it shows, drawn over each such cell as soon
// as the cell is drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"
#include "features/STEPPER/Stepper.h"

namespace rw::QIM246 {
namespace {

void DrawMultiplierOverCell(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.CurrentAct != 1 || game.Stage->GetSymbolName(utility.VisibleSymbols[reel][segment]) != "WD2") return;
    game.Symbol->Ext<MultiplierSymbol>().DrawMultiplierOverlay(reel, segment, game.Layer("SymbolAnimation") + 1);
}

void DrawAward(WinCycle& self, const host::Award&) {
    DrawStepperCells(self, DrawMultiplierOverCell);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawAward = DrawAward;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM246
