#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {

bool HiddenBySuperSymbol(Game& game, int reel, int segment) {
    const auto cells = game.HiddenSSTable.find(reel);
    if (cells == game.HiddenSSTable.end()) return false;
    const auto cell = cells->second.find(segment);
    return cell != cells->second.end() && cell->second;
}

namespace {

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    // Before the stage's reels are known there is nothing to draw.
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    const bool cellNames = NamesCellsBySymbol(self);
    // Counted once a reel: the host answers each count through the stage's maths.
    const int reels = stage.GetReelCount();
    const bool edges = game.Reel->ShouldDrawOversizedAboveBelow();
    {
        // The overlay that follows may change what the symbols look like.
        const RestingPass pass(*game.Symbol);
        for (int reel = 1; reel <= reels; ++reel) {
            const int segments = stage.GetSegmentCount(reel);
            const List<SymbolCell>* const column = attributes.Find(reel);
            const RestingPass::Column cells(pass, reel);
            for (int segment = 1; column && segment <= segments; ++segment) {
                const SymbolCell* const cell = column->Find(segment);
                if (!cell || !cell->show) continue;
                if (cellNames)
                    cells.Draw(segment, cell->name);
                else
                    cells.Draw(segment, self.GetSpriteForSegment(reel, segment));
            }
            if (edges) self.DrawOversizedSymbols(reel);
        }
    }
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

// The parts of tall symbols that reach out of the window: the last symbol above sits just over the top row.
void DrawOversizedSymbols(DrawSymbols& self, int reel) {
    Game& game = self.game;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // Each run of cells asks once what its cells share, and passes by those that cannot reach the window.
    if (const List<int>* const above = visible.Above.Find(reel)) {
        const int count = above->size();
        ColumnCells cells(*game.Reel, reel);
        for (int position = 1; position <= count; ++position)
            if (const int symbol = (*above)[position], offset = -(count - position + 1);
                !HiddenBySuperSymbol(game, reel, -position) && cells.Reaches(symbol, 1, 0, offset))
                cells.Draw(symbol, 1, 0, offset);
    }
    if (!game.Reel->ShouldDrawOversizedBelow()) return;
    if (const List<int>* const below = visible.Below.Find(reel)) {
        const int last = game.Stage->GetSegmentCount(reel);
        ColumnCells cells(*game.Reel, reel);
        for (int position = 1; position <= below->size(); ++position)
            if (cells.Reaches((*below)[position], last, 0, position)) cells.Draw((*below)[position], last, 0, position);
    }
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    return self.game.Utility().SymbolAttr()[reel][segment].name;
}

void Load(Game& game) {
    const Ref<DrawSymbols> draw = game.Make<DrawSymbols>();
    draw->exec = Draw;
    draw->DrawOversizedSymbols = DrawOversizedSymbols;
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace

bool NamesCellsBySymbol(DrawSymbols& draw) {
    return draw.GetSpriteForSegment.Is(&GetSpriteForSegment);
}

}  // namespace rw
