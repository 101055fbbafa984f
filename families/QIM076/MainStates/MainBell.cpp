// The bell dims the reels with the stage's reel fade whenever the stage has it, with the bonus symbols bright above it;
// else one shared dim over the whole area, else a dim on each cell with super symbols dimmed as blocks.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

// A bonus symbol above the fade: its smart loop where the layout draws one and the stage has it, else its static.
void DrawBonusAboveFade(Bell& self, int reel, int segment, const SymbolCell& cell) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("ReelFade") + 1;
    const std::string loop = Cat(cell.name, game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", ""));
    if (game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP") && stage.MovieExists(loop)) {
        if (!game.Symbol->Animate(reel, segment, loop, false, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt))
            stage.RewindMovie(loop);
        return;
    }
    game.Symbol->Draw(reel, segment, cell.name, layer);
}

void DimByReelFade(Bell& self) {
    Game& game = self.game;
    const Point at = ActiveSettings(game).reelStripStart;
    game.Stage->DrawSprite("ReelFade", at.x, at.y, game.Layer("ReelFade"), {}, nullptr, 1, 1);
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (self.SymbolShouldNotDim(reel, segment)) DrawBonusAboveFade(self, reel, segment, cell);
    });
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (game.Stage->SpriteExists("ReelFade"))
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
