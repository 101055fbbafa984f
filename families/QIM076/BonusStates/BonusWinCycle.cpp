// Behind each winning cell of the bonus win cycle the stage's background and bezel are drawn again under its movie: the
// tile overlay where the stage has it, else that cell's part of the background art and of "GameBezel".
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/TileOverlay.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const int layer = game.Layer("SymbolAnimation");
    if (DrawTileOverlay(self, reel, segment)) return;
    const std::string& asset = self.BackgroundOverlayAsset;
    if (asset.empty()) return;
    const BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    if (!stage.SpriteExists(asset)) {
        stage.DrawMovie(asset, cell.x, cell.y, layer, piece.scale.x, piece.scale.y, {}, &piece.source);
        return;
    }
    for (const std::string_view sprite : {std::string_view(asset), std::string_view("GameBezel")})
        stage.DrawSprite(sprite, cell.x, cell.y, layer, {}, &piece.source, piece.scale.x, piece.scale.y);
}

void Load(Game& game) {
    game.BonusStates.winCycle->DrawBackgroundOverlay = DrawBackgroundOverlay;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
