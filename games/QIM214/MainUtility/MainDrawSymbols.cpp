// The resting symbols with the neighbours of every reel always drawn: those above before the reel's own cells, so that the
// cells cover them, and those below after. A super symbol's hidden part above the window stays hidden.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM214.DrawSymbols";

void DrawReel(DrawSymbols& self, int reel) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const VisibleSymbolGrid& visible = utility.VisibleSymbols;
    // The last one sits just over the top row.
    if (const List<int>* const above = visible.Above.Find(reel)) {
        const int count = above->size();
        for (int k = 1; k <= count; ++k)
            if (!HiddenBySuperSymbol(game, reel, -k)) game.Reel->DrawSymbol((*above)[k], reel, 1, 0, 0, -(count - k + 1));
    }
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const int last = visible.Has(reel) ? visible[reel].size() : 0;
    for (int segment = 1; segment <= last; ++segment) {
        const SymbolCell* const cell = FindCell(cells, reel, segment);
        if (cell && cell->show) game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
    }
    if (const List<int>* const below = visible.Below.Find(reel))
        for (int k = 1; k <= below->size(); ++k) game.Reel->DrawSymbol((*below)[k], reel, last, 0, 0, k);
}

void Draw(DrawSymbols& self) {
    StageUtility& utility = self.game.Utility();
    if (!utility.HasSymbolAttr()) return;
    const int reels = self.game.Stage->GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) DrawReel(self, reel);
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

void Load(Game& game) {
    const Ref<DrawSymbols> draw = extendWithId(game.MainUtility->DrawSymbols, Id);
    draw->exec = Draw;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
