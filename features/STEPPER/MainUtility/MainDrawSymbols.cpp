// The stepper's resting symbols: the window, with the two rows above it and the one below, which the win cycle draws itself
// while it runs. Independent reels have no rows outside their cells. The bonus stage's drawing is a copy of this one.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

bool DrawsRowsOutside(Game& game) {
    const Ref<WinCycle> winCycle = game.States().winCycle;
    const StepperWinCycle* const stepper = winCycle ? winCycle->FindExt<StepperWinCycle>() : nullptr;
    return !game.Utility().independent && game.LYT.IsSet("PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW") &&
           !(stepper && stepper->DrawAboveBelowOverride);
}

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    StepperDrawSymbols& rows = self.Ext<StepperDrawSymbols>();
    const bool outside = DrawsRowsOutside(game);
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        if (outside) rows.DrawOversizedAbove(reel);
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            if (cell && cell->show) game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
        }
        if (outside) rows.DrawOversizedBelow(reel);
    }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

// Entry 1 two rows above the window, entry 2 just above it.
void DrawOversizedAbove(DrawSymbols& self, int reel) {
    Game& game = self.game;
    const List<int>* const above = game.Utility().VisibleSymbols.Above.Find(reel);
    if (!above) return;
    const int count = above->size();
    for (int entry = 1; entry <= count; ++entry)
        if (!HiddenBySuperSymbol(game, reel, -entry)) game.Reel->DrawSymbol((*above)[entry], reel, 1, 0, 0, -(count - entry + 1));
}

void DrawOversizedBelow(DrawSymbols& self, int reel) {
    Game& game = self.game;
    const List<int>* const below = game.Utility().VisibleSymbols.Below.Find(reel);
    if (!below) return;
    const int last = game.Stage->GetSegmentCount(reel);
    for (int entry = 1; entry <= below->size(); ++entry) game.Reel->DrawSymbol((*below)[entry], reel, last, 0, 0, entry);
}

void Load(Game& game) {
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    draw.exec = Draw;
    draw.Ext<StepperDrawSymbols>().DrawOversizedAbove = DrawOversizedAbove;
    draw.Ext<StepperDrawSymbols>().DrawOversizedBelow = DrawOversizedBelow;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
