// The super-symbol members that do not depend on how a generation decodes and pans: a reel's digit, the art's size, and
// the drawing of `Super`, clipped to the window through the source rectangle and the panning mask.
#include "common/Library/SuperSymbols.h"

#include <algorithm>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {

char SuperSymbols::ReelDigit(int reel) const {
    return reel >= 1 && reel <= static_cast<int>(SuperSymbolReel.size()) ? SuperSymbolReel[reel - 1] : '0';
}

// With one art per symbol it is drawn scaled from one source size: the window's rows square, unless SS_SOURCE_SIZE says.
SuperSize SuperSymbols::ArtSize(Game& game, SuperSize size) const {
    if (UseMultipleMovies) return size;
    host::Scenes& scenes = LayoutScenes(game);
    if (const int width = scenes.GetSceneInt("SS_SOURCE_SIZE", "WIDTH"); width != 0)
        return {width, scenes.GetSceneInt("SS_SOURCE_SIZE", "HEIGHT")};
    const int rows = game.Stage->GetSegmentCount(1);
    return {rows, rows};
}

namespace {

void DrawSuper(Symbol& self, int reel, int row, std::string_view art, SuperSize size) {
    Game& game = self.game;
    const SuperSourceRect rect = game.Ext<SuperSymbols>().GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return;
    const double bridge = XBridgeScale(game);
    const int layer = game.Layer("SymbolStatic");
    game.Stage->DrawSprite(art, rect.position->x, rect.position->y, layer, {}, rect.source ? &*rect.source : nullptr, rect.scale.x * bridge,
                           rect.scale.y * bridge);
    if (rect.pan != 0) game.Ext<SuperSymbols>().DrawPanningMask(reel, row, size, layer, false);
}

bool AnimateSuper(Symbol& self, int reel, int row, std::string_view movie, SuperSize size, std::optional<double> alpha,
                  std::optional<int> layer) {
    Game& game = self.game;
    const SuperSourceRect rect = game.Ext<SuperSymbols>().GetSuperSymbolSourceRect(reel, row, size);
    if (!rect.position) return false;
    const double bridge = XBridgeScale(game);
    const int animation = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, rect.position->x, rect.position->y, layer.value_or(animation), rect.scale.x * bridge, rect.scale.y * bridge,
                    Surface::GenerateColor(std::clamp(alpha.value_or(1), 0.0, 1.0), 1, 1, 1), rect.source ? &*rect.source : nullptr);
    // The mask belongs with the reels' movies, whichever layer the movie is lifted to.
    if (rect.pan != 0) game.Ext<SuperSymbols>().DrawPanningMask(reel, row, size, animation, false);
    return !stage.MovieIsDone(movie);
}

}  // namespace

void GiveSuperDrawing(Symbol& symbol) {
    SuperDraw& super = symbol.Ext<SuperDraw>();
    super.Draw = DrawSuper;
    super.Animate = AnimateSuper;
}

std::optional<std::pair<std::string, SuperMovieEntry>> CoveringSuperSymbol(Game& game, int reel, int row) {
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    if (!supers.FindSuperSymbolIndicator || !supers.GetSuperSymbol) return std::nullopt;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
    if (!found.reel) return std::nullopt;
    SuperSymbolInfo info = supers.GetSuperSymbol(*found.reel, found.segment);
    return std::pair{std::move(info.name), SuperMovieEntry{*found.reel, found.segment, info.size}};
}

bool EnterOnce(List<SuperMovieEntry>& entries, const SuperMovieEntry& entry) {
    for (const SuperMovieEntry& entered : entries)
        if (entered.reel == entry.reel && entered.segment == entry.segment) return false;
    entries.push_back(entry);
    return true;
}

}  // namespace rw
