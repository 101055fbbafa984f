// The win cycle plays a symbol's plain movie where the framework plays "<name>WinCycle", symbol 8 always "B1"; every win
// animates, however small. A cell's movie zooms on the symbol layer above, transitions or not, with no glow, and loops,
// the bonus symbol's too. The bonus copy follows, with the members replaced kept on it as well.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/PlainWinMovie.h"
#include "common/StageUtility.h"
#include "families/QIM115/QIM115.h"

namespace rw {
namespace {

// Its art is named "B1" whatever the symbol's name, and drawn as the sprite of that name where the stage has no movie.
constexpr int B1Symbol = 8;

std::optional<std::string> GetMovieForPosition(WinCycle& self, int reel, int segment) {
    const int* const symbol = FindCell(self.game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    if (*symbol == B1Symbol) return "B1";
    return PlainWinMovie(self, *symbol, "");
}

// Zoomed also while a transition plays.
bool ZoomOn(Game& game) {
    return game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM");
}

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    host::Point scale{1, 1}, offset;
    int depth = game.Layer("SymbolAnimation");
    if (ZoomOn(game)) {
        const double zoom = self.GetScale(name).x;
        scale = {zoom, zoom};
        depth += 1;
        offset = self.GetOffset(reel, segment, scale.x, scale.y, name);
    }
    Symbol& symbol = *game.Symbol;
    if (!game.Stage->MovieExists(name)) {
        symbol.AnimateStatic(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y);
        return;
    }
    if (!symbol.Animate(reel, segment, name, false, depth, scale.x, scale.y, offset.x, offset.y))
        self.MoviesToRewind.insert(std::string(name));
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    PlainWinCycle& stored = winCycle.Ext<PlainWinCycle>();
    stored.common_GetMovieForPosition = winCycle.GetMovieForPosition.Get();
    stored.common_DrawSymbolMovieAtPosition = winCycle.DrawSymbolMovieAtPosition.Get();
    winCycle.GetMovieForPosition = GetMovieForPosition;
    winCycle.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
