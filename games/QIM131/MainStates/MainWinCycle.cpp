// The win cycle of both stages: the framework's movie choice and drawing, in place of the family's; behind a winning cell
// the background's piece with the bezel's and, while respins run, the respin background's; on the edge reels of the free
// games the piece of the fire that overlaps the cell, drawn again over it.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/TileOverlay.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM115/QIM115.h"
#include "games/QIM131/QIM131.h"

namespace rw::QIM131 {
namespace {

// Off the phone the background art stands a pixel left of and below the cell's piece.
Rect Nudged(Rect source) {
    source.left += 1;
    source.right += 1;
    source.top -= 1;
    source.bottom -= 1;
    return source;
}

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    // The tile stands for all of it, whatever the win cycle's background-image switch.
    if (DrawTileOverlay(self, reel, segment)) return;
    const CellPoint& cell = settings.Cell(reel, segment);
    const int layer = game.Layer("SymbolAnimation");
    BackgroundPiece piece = CellBackgroundPiece(game, reel, segment);
    if (!game.OnPhone()) piece.source = Nudged(piece.source);
    const auto draw = [&](std::string_view sprite, const Tint& color) {
        stage.DrawSprite(sprite, cell.x, cell.y, layer, color, &piece.source, piece.scale.x, piece.scale.y);
    };
    if (stage.SpriteExists(self.BackgroundOverlayAsset)) {
        draw(self.BackgroundOverlayAsset, {});
        draw("GameBezel", {});
    }
    const Tint color = Opacity(BannerFade(game));
    if (RespinBannerState(game.Utility()) != "inactive") draw("RespinLoop", color);
    if (game.StageName() == "Bonus") self.Ext<FireWinCycle>().DrawFireOverlay(reel, segment, color);
}

void DrawFireOverlay(WinCycle& self, int reel, int segment, const Tint& color) {
    Game& game = self.game;
    Settings& settings = *game.Settings2;
    const int lastReel = settings.reel.size();
    const bool left = reel == 1;
    if (!left && reel != lastReel) return;
    const bool blue = RespinBannerState(game.Utility()) != "inactive";
    const RespinBannerSettings& own = settings.Ext<RespinBannerSettings>();
    const FireSettings& fire = blue ? own.blueFire : own.redFire;
    const Point scale = FireScale(game, fire);
    const double width = fire.imageSize.width, height = fire.imageSize.height;
    // The right fire is the image mirrored, its right edge at its point.
    const Point at = left ? Point{fire.Left.x, fire.Left.y} : Point{fire.Right.x - width * scale.x, fire.Right.y};
    const Rect onScreen{at.x, at.y, at.x + width * scale.x, at.y + height * scale.y};
    const CellPoint& cell = settings.Cell(reel, segment);
    const Rect cellArea{cell.x, cell.y, cell.x + settings.symbolWidth, cell.y + settings.symbolHeight};
    std::optional<Rect> source = self.Ext<FireWinCycle>().FindFireIntersection(onScreen, cellArea, fire);
    if (!source) return;
    const std::string_view movie = blue ? "RespinFire" : "Fire";
    const int layer = game.Layer("SymbolAnimation");
    // The piece is drawn from the cell's corner, the top-right one where the fire is mirrored.
    if (left) {
        game.Stage->DrawMovie(movie, cellArea.left, cellArea.top, layer, scale.x, scale.y, color, &*source);
        return;
    }
    *source = Rect{.left = width - source->right, .top = source->top, .right = width, .bottom = source->bottom};
    game.Stage->DrawMovie(movie, cellArea.right, cellArea.top, layer, -scale.x, scale.y, color, &*source);
}

std::optional<Rect> FindFireIntersection(WinCycle& self, const Rect& fire, const Rect& cell, const FireSettings& settings) {
    const double left = std::max(fire.left, cell.left), right = std::min(fire.right, cell.right);
    const double top = std::max(fire.top, cell.top), bottom = std::min(fire.bottom, cell.bottom);
    if (!(right > left && bottom > top)) return std::nullopt;
    const Point scale = FireScale(self.game, settings);
    return Rect{.left = (left - fire.left) / scale.x,
                .top = (top - fire.top) / scale.y,
                .right = (right - fire.left) / scale.x,
                .bottom = (bottom - fire.top) / scale.y};
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    const PlainWinCycle& framework = winCycle.Ext<PlainWinCycle>();
    winCycle.GetMovieForPosition = framework.common_GetMovieForPosition.Get();
    winCycle.DrawSymbolMovieAtPosition = framework.common_DrawSymbolMovieAtPosition.Get();
    winCycle.DrawBackgroundOverlay = DrawBackgroundOverlay;
    FireWinCycle& fires = winCycle.Ext<FireWinCycle>();
    fires.DrawFireOverlay = DrawFireOverlay;
    fires.FindFireIntersection = FindFireIntersection;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM131
