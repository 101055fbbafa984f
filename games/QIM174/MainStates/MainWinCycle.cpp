// Behind each winning cell of the main win cycle the background piece carries its piece of the bezel art too. The free
// games' win cycle and the one after them are copies of this state and keep the plain piece.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// Only where the earlier routine draws the background piece as a sprite.
bool DrawsBackgroundSprite(WinCycle& self) {
    GameStage& stage = *self.game.Stage;
    const bool tile = !self.TileOverlayAsset.empty() && self.UseBGImage && stage.SpriteExists(self.TileOverlayAsset);
    return !tile && !self.BackgroundOverlayAsset.empty() && stage.SpriteExists(self.BackgroundOverlayAsset);
}

void DrawBezelPiece(Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
    previous(self, reel, segment);
    Game& game = self.game;
    if (&self != &*game.MainStates.winCycle || !DrawsBackgroundSprite(self)) return;
    const BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    const CellPoint& cell = game.Settings2->reel[reel][segment];
    game.Stage->DrawSprite("BezelSrc", cell.x, cell.y, game.Layer("SymbolAnimation"), {}, &piece.source, piece.scale.x, piece.scale.y, {});
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawBackgroundOverlay.Wrap(DrawBezelPiece);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
