// The bell dims the reels one of three ways, by the assets present: the stage's reel fade when the layout asks for it,
// else one shared dim over the whole area, else a dim on each cell with super symbols dimmed as blocks. Bonus symbols
// stay bright.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void DimByReelFade(Bell& self) {
    Game& game = self.game;
    DrawReelFade(self, game.Layer("WinBox"));
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell&) {
        if (self.SymbolShouldNotDim(reel, segment)) DrawBrightCell(self, reel, segment);
    });
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (LayoutScenes(game).GetSceneString("PRESENTATION", "DIM_BY_REEL_FADE") == "TRUE" && game.Stage->SpriteExists("ReelFade"))
        DimByReelFade(self);
    else if (game.Slot->SpriteExists("common_Dim"))
        DimWholeArea(self);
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
