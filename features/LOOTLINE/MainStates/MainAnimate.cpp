// The animate state plays a loot symbol's base movie under its overlay: the overlay movie when the loot line wins, else the
// static overlay as a frame over the animation.
#include "common/Library/Stage.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

// Draws a loot cell in two passes through the same earlier function: first the movie of the base
// symbol, then the overlay. GetMovieForPosition turns the shown symbol into its base's movie name,
// or nullopt for a cell outside the window or a missing movie. The overlay calls the kept function
// and not the wrapper, which would add an overlay to the overlay without end.
std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const std::optional<int> shown = ShownAt(game, reel, segment);
    if (!shown) return std::nullopt;
    const std::string name = game.Stage->GetSymbolName(BaseOf(game, *shown));
    if (!SymbolSurface(game).MovieExists(name)) return std::nullopt;
    return name;
}

bool DrawSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    Game& game = self.game;
    LootAnimate& loot = self.Ext<LootAnimate>();
    const bool playing = loot.lootlineDrawSymbolMovieAtPosition(reel, segment, name, layer);
    if (const std::optional<int> shown = ShownAt(game, reel, segment); shown && IsLoot(game, *shown))
        loot.DrawVardleOverlayAtPosition(reel, segment);
    // The base movie alone decides the result; the overlay's own end is not reported to the
    // caller.
    return playing;
}

void DrawVardleOverlayAtPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    LootAnimate& loot = self.Ext<LootAnimate>();
    const std::optional<std::string> movie = LootConfig::Asset(game, "MOVIE_OVERLAY_ASSET");
    if (movie && LootLineWinOf(game.CurrentAct()) > 0) {
        // Loot cells share this one movie, so its end is noted for a later rewind instead of
        // rewinding it between two cells.
        if (!loot.lootlineDrawSymbolMovieAtPosition(reel, segment, *movie, std::nullopt)) self.MoviesToRewind.insert(*movie);
        return;
    }
    loot.lootlineDrawSymbolMovieAtPosition(reel, segment, LootConfig::StaticOverlay(game), std::nullopt);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    LootAnimate& loot = animate.Ext<LootAnimate>();
    // The earlier function must be kept before the member is replaced below, or the wrapper would
    // call itself.
    loot.lootlineDrawSymbolMovieAtPosition = animate.DrawSymbolMovieAtPosition.Get();
    loot.DrawVardleOverlayAtPosition = DrawVardleOverlayAtPosition;
    animate.GetMovieForPosition = GetMovieForPosition;
    animate.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
