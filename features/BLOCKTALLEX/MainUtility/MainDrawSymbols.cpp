// Resting symbols: an idle movie for a symbol that has one, its sprite otherwise; nothing oversized above or below.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// Every shown cell of the current stage is drawn in its resting state, as a looping idle movie or
// a plain sprite, and the stage's optional hook for what lies above the symbols runs last. Load
// puts this in place of the main stage's drawing routine.
void DrawRestingSymbols(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Without symbol attributes nothing is drawn, and the hook at the end is skipped too.
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    Symbol& symbol = *game.Symbol;
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            const SymbolCell& cell = cells[reel][segment];
            if (!cell.show) continue;
            const std::string sprite = self.GetSpriteForSegment(reel, segment);
            if (symbol.Attr(game.Stage->GetBasicSymbolType(cell.index), "Idle")) {
                // When Animate returns false the idle movie is rewound, so that it starts over.
                if (!symbol.Animate(reel, segment, Cat(sprite, "Idle"), false, game.Layer("SymbolStatic"), std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt))
                    symbol.Rewind(reel, segment, "", "Idle");
            } else {
                symbol.Draw(reel, segment, sprite, std::nullopt, std::nullopt);
            }
        }
    // The hook runs after all cells, and only if one is set.
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

void Load(Game& game) {
    game.MainUtility->DrawSymbols->exec = DrawRestingSymbols;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
