// The developer overlay of pays: a cell of a super symbol pays as the symbol that the evaluation saw there.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

// Chooses the index and count for the pay lookup: a split symbol first, then a stage with super
// symbols, then the cell's plain index.
Money PayOf(Game& game, const SymbolCell& cell, int count, int reels) {
    GameStage& stage = *game.Stage;
    const int symbol = cell.index;
    // Split symbols have their pays stored past the ordinary counts: three of a kind on five reels
    // is looked up as count 8. The test for a negative index comes before the attribute lookup.
    if (symbol >= 0 && stage.CheckSymbolAttr(symbol, "Split"))
        return stage.GetPay(stage.GetBasicSymbolType(symbol), count + reels, std::nullopt);
    if (game.Utility().Ext<SuperSymbolStage>().SuperSymbol) {
        const std::optional<int> seen = cell.FindExt<SuperSymbolCell>() ? cell.FindExt<SuperSymbolCell>()->evalIndex : std::nullopt;
        // A cell without an evaluated index, or with one at or past the filler index, shows a pay
        // of zero.
        return seen && *seen < Supers(game).SuperSymbolFillerIndex ? stage.GetPay(*seen, count, std::nullopt) : Money(0);
    }
    return stage.GetPay(symbol, count, std::nullopt);
}

// Writes a column of pays on each cell, one line per count from 1 to the number of reels,
// right-aligned to the cell's right edge. Lines are 30 apart, so the pay for three stands 60 below
// the one for one.
void DrawSymbolPays(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const Grid<SymbolCell>& cells = game.Utility().SymbolAttr();
    const int reels = game.Stage->GetReelCount();
    const Tint color = Surface::GenerateColor(1, 0, 128, 0);
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            for (int count = 1; count <= reels; ++count)
                game.Slot->DrawString("Message", PayOf(game, cells[reel][segment], count, reels).ToText(), cell.x + settings.symbolWidth,
                                      cell.y + (count - 1) * 30, 6, Align::Right, color, 1, 1);
        }
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().DrawSymbolPays = DrawSymbolPays;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
