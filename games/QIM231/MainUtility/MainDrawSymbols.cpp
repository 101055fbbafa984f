// The resting symbols at a scale of the reel area: the cells that keep their symbols through a respin grow with it, one
// layer up, while the others stay as they are.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Symbol.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

void DrawScaled(DrawSymbols& self, std::optional<double> scale) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    const double s = scale.value_or(1);
    const int staticLayer = game.Layer("SymbolStatic");
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel) {
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!cells[reel][segment].show) continue;
            const bool grows = s != 1 && IsLockedCell(game, reel, segment);
            const CellScale cell = grows ? ScaleCell(game, reel, segment, s) : CellScale{};
            game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), staticLayer + (grows ? 1 : 0), 1.0, cell.scale,
                              cell.scale, cell.offset.x, cell.offset.y);
        }
        if (!utility.independent && game.Reel->ShouldDrawOversizedAboveBelow()) self.DrawOversizedSymbols(reel);
    }
}

void Load(Game& game) {
    const Ref<DrawSymbols> draw = extendWithId(game.MainUtility->DrawSymbols, "QIM231.DrawSymbols");
    draw->exec = DrawScaled;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
