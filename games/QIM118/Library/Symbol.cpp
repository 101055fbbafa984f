// Super symbols draw at the host's own scale, with no cross-bridge scaling, and their panning masks play as looping movies:
// the static's mask only while it pans, the movie's on every frame one layer above it. A cell's animation also plays the
// super symbol that covers it, and a major, split or wild symbol of one cell gets a looping mask while the win cycle is not
// zoomed.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "games/QIM118/QIM118.h"

namespace rw {
namespace {

constexpr bool AsMovie = true;

bool Masked(Game& game, int symbol) {
    const Symbol& library = *game.Symbol;
    return library.Attr(symbol, "Major") || library.Attr(symbol, "Split") || library.Attr(symbol, "Wild");
}

bool AnimateCoveringSuperSymbol(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie,
                                bool oversize, std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY,
                                std::optional<double> x, std::optional<double> y) {
    bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (supers.IsSuperSymbol(reel, segment)) {
        const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
        playing = self.Ext<SuperDraw>().Animate(reel, segment, info.name, info.size, std::nullopt, std::nullopt);
    } else if (Masked(game, game.Utility().VisibleSymbols[reel][segment]) && !game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) {
        supers.DrawPanningMask(reel, segment, {}, game.Layer("SymbolStatic"), AsMovie);
    }
    self.Ext<CellAnimation>().isAnimating = playing;
    return playing;
}

void DrawSuperUnscaled(Symbol& self, int reel, int segment, std::string_view sprite, SuperSize size) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    const SuperSourceRect rect = supers.GetSuperSymbolSourceRect(reel, segment, size);
    if (!rect.position) return;
    const int layer = game.Layer("SymbolStatic");
    game.Stage->DrawSprite(sprite, rect.position->x, rect.position->y, layer, {}, rect.source ? &*rect.source : nullptr, rect.scale.x,
                           rect.scale.y);
    if (rect.pan != 0) supers.DrawPanningMask(reel, segment, size, layer, AsMovie);
}

bool AnimateSuperUnscaled(Symbol& self, int reel, int segment, std::string_view movie, SuperSize size, std::optional<double> alpha,
                          std::optional<int>) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    const SuperSourceRect rect = supers.GetSuperSymbolSourceRect(reel, segment, size);
    if (!rect.position) return false;
    const int layer = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, rect.position->x, rect.position->y, layer, rect.scale.x, rect.scale.y,
                    Surface::GenerateColor(alpha.value_or(1), 1, 1, 1), rect.source ? &*rect.source : nullptr);
    supers.DrawPanningMask(reel, segment, size, layer + 1, AsMovie);
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    // The pack's drawing table is made by its root, which runs after the framework's root has loaded this path.
    game.Load("Library/SuperSymbols");
    Symbol& symbol = *game.Symbol;
    symbol.Animate.Wrap(AnimateCoveringSuperSymbol);
    SuperDraw& super = symbol.Ext<SuperDraw>();
    super.Draw = DrawSuperUnscaled;
    super.Animate = AnimateSuperUnscaled;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
