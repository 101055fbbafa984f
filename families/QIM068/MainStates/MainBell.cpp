// The bell dims the reels with the stage's reel fade when the layout asks for it, with bonus symbols drawn as plain sprites
// above it; else a dim on each cell, with super symbols dimmed as blocks.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void DimByReelFade(Bell& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const int layer = game.Layer("WinBox");
    DrawReelFade(self, layer);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!game.Symbol->Attr(cell.index, "Bonus")) return;
        const CellPoint& at = settings.Cell(reel, segment);
        game.Stage->DrawSprite(cell.name, at.x, at.y, layer + 1, {}, nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale);
    });
}

void DrawDim(Bell& self) {
    if (LayoutScenes(self.game).GetSceneString("PRESENTATION", "DIM_BY_REEL_FADE") == "TRUE")
        DimByReelFade(self);
    else
        DimCellByCell(self);
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    InstallSuperSymbolBell(bell);
    bell.DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
