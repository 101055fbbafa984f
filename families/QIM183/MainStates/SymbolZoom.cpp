// The family's zoom of a winning cell's movie, shared by the animate state and both win cycles: it draws one layer above
// the symbols and the bezel, and a movie drawn off its cell's centre zooms about a centre shifted by the layout's factors.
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

struct Zoom {
    host::Point scale{1, 1}, offset;
    int layer = 0;
};

Zoom Zoomed(Game& game, int reel, int segment, std::string_view movie, host::Point scale) {
    host::Point offsetScale{1, 1};
    if (game.Symbol->GetAnimationProperties(movie).x != 0)
        offsetScale = {game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEX"),
                       game.LYT.Number("PRESENTATION.ANIMATE.ZOOM.CENTER_OFFSET.SCALEY")};
    return {.scale = scale,
            .offset = GetSymbolOffset(game, reel, segment, scale.x, scale.y, offsetScale),
            .layer = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1};
}

Zoom Unzoomed(Game& game) {
    return {.layer = game.Layer("SymbolAnimation")};
}

bool Play(Game& game, int reel, int segment, std::string_view movie, const Zoom& zoom) {
    if (game.Stage->MovieExists(movie))
        return game.Symbol->Animate(reel, segment, movie, false, zoom.layer, zoom.scale.x, zoom.scale.y, zoom.offset.x, zoom.offset.y);
    return game.Symbol->AnimateStatic(reel, segment, movie, false, zoom.layer, zoom.scale.x, zoom.scale.y, zoom.offset.x, zoom.offset.y);
}

void Glow(Game& game, int reel, int segment, std::string_view movie, const Zoom& zoom) {
    GameStage& stage = *game.Stage;
    if (host::Material* const glow = stage.screen ? stage.screen->RenderAttrs("GLOW", "GLOWSHADER") : nullptr) glow->PSSetTexture(movie, 0);
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    const double shift = game.LYT.Number("WINCYCLE.ZOOM.GLOW.OFFSET");
    stage.DrawSprite(movie, cell.x + zoom.offset.x - shift, cell.y + zoom.offset.y - shift, zoom.layer, {}, nullptr,
                     settings.horizontalSymbolScale * zoom.scale.x + 0.1, settings.verticalSymbolScale * zoom.scale.y + 0.1,
                     {.renderKey = "GLOW"});
}

bool IsBonusPlainMovie(Game& game, std::string_view movie) {
    return movie == game.Stage->GetSymbolName(game.Stage->GetBonusSymbol());
}

// The zoom pauses under a transition; the bonus symbol's plain movie holds its last frame.
void WinCycleMovie(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    Zoom zoom = Unzoomed(game);
    if (game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying) {
        zoom = Zoomed(game, reel, segment, movie, self.GetScale(movie));
        if (game.LYT.IsSet("WINCYCLE.ZOOM.GLOW.GLOW")) Glow(game, reel, segment, movie, zoom);
    }
    if (movie.empty()) return;
    if (!Play(game, reel, segment, movie, zoom) && game.Stage->MovieExists(movie) && !IsBonusPlainMovie(game, movie))
        self.MoviesToRewind.insert(std::string(movie));
}

// After the free games the zoom goes on under the transition, with no glow, and every movie loops.
void ReturnMovie(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    const Zoom zoom = game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") ? Zoomed(game, reel, segment, movie, self.GetScale(movie)) : Unzoomed(game);
    if (movie.empty()) return;
    if (!Play(game, reel, segment, movie, zoom) && game.Stage->MovieExists(movie)) self.MoviesToRewind.insert(std::string(movie));
}

// The layer read here is the intro layer while the animate state lasts.
bool AnimateMovie(Animate& self, int reel, int segment, std::string_view movie, std::optional<int>) {
    Game& game = self.game;
    const Zoom zoom =
        game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM") ? Zoomed(game, reel, segment, movie, self.GetScale(movie)) : Unzoomed(game);
    if (!game.Stage->MovieExists(movie) && game.LITE)
        self.DrawSheen(reel, segment, zoom.layer + 1, zoom.scale.x, zoom.scale.y, zoom.offset.x, zoom.offset.y);
    return Play(game, reel, segment, movie, zoom);
}

}  // namespace

void InstallCellZoom(WinCycle& state, bool afterFreeGames) {
    if (afterFreeGames)
        state.DrawSymbolMovieAtPosition = ReturnMovie;
    else
        state.DrawSymbolMovieAtPosition = WinCycleMovie;
}

void InstallCellZoom(Animate& state) {
    state.DrawSymbolMovieAtPosition = AnimateMovie;
}

}  // namespace rw::QIM183
