// The free spins' win cycle is made anew from the main one. Behind a winning cell it shows the piece of the golden art on a
// golden reel, and the piece of its overlay sprite elsewhere.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

void DrawGoldenPiece(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    const Point scale = GoldenSettingsPoint(game, "reelTransformScale", {1, 1});
    const Point offset = GoldenSettingsPoint(game, "reelTransformOffset", {0, 0});
    host::Scenes& scenes = LayoutScenes(game);
    Rect source{.right = static_cast<double>(scenes.GetSceneInt("REEL_TRANSFORM", "TRANSFORMED_SRC_RIGHT"))};
    source.top = (cell.y - scenes.GetSceneInt("REEL_TRANSFORM", "TRANSFORMED_SRC_TOP")) / scale.y;
    source.bottom = source.top + settings.symbolHeight / scale.y;
    game.Stage->DrawSprite(GoldenReelsOf(game).Assets.GoldenReelStatic, cell.x + offset.x, cell.y, game.Layer("SymbolAnimation"), {},
                           &source, scale.x, scale.y);
}

// The overlay sprite's piece behind the cell, cut by the stage's background offset and scale.
void DrawOverlayPiece(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    if (self.BackgroundOverlayAsset.empty()) return;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    game.Stage->DrawSprite(self.BackgroundOverlayAsset, cell.x, cell.y, game.Layer("SymbolAnimation"), {}, &piece.source, piece.scale.x,
                           piece.scale.y);
}

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    if (GoldenReelsOf(self.game).ReelsTurnedGolden.ValueOr(reel))
        DrawGoldenPiece(self, reel, segment);
    else
        DrawOverlayPiece(self, reel, segment);
}

void Load(Game& game) {
    if (!game.BonusUtility || !game.MainStates.winCycle) return;
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.MainStates.winCycle, "GoldenReel.winCycle");
    winCycle->DrawBackgroundOverlay = DrawBackgroundOverlay;
    game.BonusStates.winCycle = winCycle;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
