// The family's zoom of a winning cell's movie, shared by the animate state and both win cycles: a movie drawn off its cell's
// centre zooms about a centre shifted by the layout's factors, and the animate state draws one layer above the symbols and
// the bezel.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"
#include "host/Screen.h"

namespace rw::QIM183 {

host::Point GetSymbolOffset(Game& game, int reel, int segment, double scaleX, double scaleY, host::Point offsetScale) {
    Animate& animate = *game.MainStates.animate;
    if (!animate.centerPoint) animate.centerPoint = animate.GetCenterPoint();
    const Settings& settings = *game.Settings2;
    if (game.LYT.IsSet("WINCYCLE.ZOOM.OVERLAP"))
        return {-(settings.symbolWidth * (scaleX - 1) / 2), -(settings.symbolHeight * (scaleY - 1) / 2)};
    const CellPoint& cell = settings.Cell(reel, segment);
    return {(cell.x - offsetScale.x * animate.centerPoint->x) * (scaleX - 1),
            (cell.y - offsetScale.y * animate.centerPoint->y) * (scaleY - 1)};
}

namespace {

// Shifted by `CENTER_OFFSET` for a movie drawn off its cell's centre.
host::Point OffsetScale(Game& game, std::string_view movie) {
    if (game.Symbol->GetAnimationProperties(movie).x == 0) return {1, 1};
    return {game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEX"),
            game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEY")};
}

// The win cycles draw, glow and rewind as the framework's; only the centre that a movie zooms about is the family's.
host::Point WinCycleOffset(WinCycle& self, int reel, int segment, double scaleX, double scaleY, std::optional<std::string_view> movie) {
    Game& game = self.game;
    return GetSymbolOffset(game, reel, segment, scaleX, scaleY, movie ? OffsetScale(game, *movie) : host::Point{1, 1});
}

// The layer read here is the intro layer while the animate state lasts.
bool AnimateMovie(Animate& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.GetScale(movie);
        offset = GetSymbolOffset(game, reel, segment, scale.x, scale.y, OffsetScale(game, movie));
        layer = std::max(layer, game.Layer("Bezel")) + 1;
    }
    if (game.Stage->MovieExists(movie))
        return game.Symbol->Animate(reel, segment, movie, false, layer, scale.x, scale.y, offset.x, offset.y);
    if (game.LITE) self.DrawSheen(reel, segment, layer + 1, scale.x, scale.y, offset.x, offset.y);
    return game.Symbol->AnimateStatic(reel, segment, movie, false, layer, scale.x, scale.y, offset.x, offset.y);
}

}  // namespace

void InstallCellZoom(WinCycle& state) {
    state.GetOffset = WinCycleOffset;
}

void InstallCellZoom(Animate& state) {
    state.DrawSymbolMovieAtPosition = AnimateMovie;
}

}  // namespace rw::QIM183
