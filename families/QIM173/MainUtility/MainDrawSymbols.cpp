// At rest a block flagged as big is one 2x2 picture through its tile mapper; the others draw their four cells.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    const BlockUtility& blocks = BlocksOf(game);
    const BlockGeometry& settings = BlockGeometryOf(game);
    const VisibleSymbolGrid& visible = utility.VisibleSymbols;
    const bool cellNames = NamesCellsBySymbol(self);
    {
        // The overlay that follows may change what the symbols look like.
        const RestingPass pass(*game.Symbol);
        RestingCells cells(game);
        for (int reel = 1; reel <= visible.size(); ++reel) {
            for (int segment = 1; segment <= visible[reel].size(); ++segment) {
                const SymbolCell* const cell = FindCell(attributes, reel, segment);
                if (!cell || !cell->show) continue;
                const int block = BlockOfCell(reel, segment);
                if (!blocks.BigSymbols[block]) {
                    if (cellNames)
                        cells.Draw(reel, segment, cell->name);
                    else
                        cells.Draw(reel, segment, self.GetSpriteForSegment(reel, segment));
                    continue;
                }
                if (reel % 2 == 0 || segment % 2 == 0) continue;
                const CellPoint& point = ActiveSettings(game).Cell(reel, segment);
                game.Stage->DrawSprite(self.Ext<BlockDrawSymbols>().GetBigSymbol(reel, segment), point.x, point.y,
                                       BlockSymbolOf(game).Shared(game).staticLayer, std::nullopt, nullptr, settings.BigSymbolScale.x,
                                       settings.BigSymbolScale.y,
                                       {.renderKey = FlatKey((block - 1) % 3 + 1, block > settings.numOfBigReels ? 2 : 1)});
            }
            if (game.Reel->ShouldDrawOversizedAboveBelow()) self.DrawOversizedSymbols(reel);
        }
    }
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

std::string GetBigSymbol(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    const BlockCell named = BlocksOf(game).CheckForWild(reel, segment);
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, named.reel, named.segment);
    if (symbol && game.Symbol->Attr(*symbol, "Royal") && !BlocksOf(game).InactiveBlocks[BlockOfCell(reel, segment)]) return "ReelTextureLP";
    return Cat(self.GetSpriteForSegment(named.reel, named.segment), "_2x2");
}

void Load(Game& game) {
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    draw.exec = Draw;
    draw.Ext<BlockDrawSymbols>().GetBigSymbol = GetBigSymbol;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
