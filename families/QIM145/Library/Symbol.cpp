// A super stack's movie is cut from one as wide as the reel window: the part over the stack's reels, centred on the movie's
// middle and just above the cells' movies, whatever layer, offset or zoom the caller asks for. A cell's movie and sprite can
// also be drawn above the resting symbols.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM145/QIM145.h"
#include "features/STACKS/Stacks.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr int OnTopMovieLayer = 6;

// The plain crop over the stack's reels, whatever layer, offset or zoom the caller, the layout or an earlier layer asks for.
bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int>, std::optional<double>,
                              std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    return DrawCroppedStackMovie(game, stack, movie, game.Layer("SymbolAnimation") + 1, 0, 1, 1, 0, 0);
}

Point AnimationOffset(const Settings& settings, std::string_view symbol) {
    const auto found = settings.symbolOffsets.find(symbol);
    return found != settings.symbolOffsets.end() && found->second.animationOffset ? *found->second.animationOffset : Point{};
}

// A movie that does not exist counts as still playing.
bool AnimateOnTop(Symbol& self, int reel, int segment, std::string_view movie, bool oversize) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.MovieExists(movie)) return true;
    const Settings& settings = ActiveSettings(game);
    const AssetProperties properties = self.GetAnimationProperties(movie);
    const Point own = AnimationOffset(settings, self.GetName(reel, segment, {}));
    const CellPoint& cell = settings.Cell(reel, segment);
    double x = cell.x + settings.symbolAnimationOffset.x + own.x + properties.x;
    double y = cell.y + settings.symbolAnimationOffset.y + own.y + properties.y;
    if (oversize) x -= settings.symbolWidth / 2, y -= settings.symbolHeight / 2;
    surface.DrawMovie(movie, x, y, OnTopMovieLayer, properties.scaleX, properties.scaleY, {}, nullptr);
    return !surface.MovieIsDone(movie);
}

// A sprite that does not exist gives way to the super symbol that covers the cell, where there is one.
void DrawOnTop(Symbol& self, int reel, int segment, std::string_view sprite) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.SpriteExists(sprite)) {
        SuperSymbols& supers = Supers(game);
        SuperDraw& super = self.Ext<SuperDraw>();
        if (!supers.IsSuperSymbol || !supers.IsSuperSymbol(reel, segment) || !super.Draw) return;
        const SuperSymbolInfo info = supers.GetSuperSymbol(reel, segment);
        super.Draw(reel, segment, info.name, info.size);
        return;
    }
    const Settings& settings = ActiveSettings(game);
    const Point offset = SpriteOffset(game, self.GetName(reel, segment, sprite));
    const CellPoint& cell = settings.Cell(reel, segment);
    surface.DrawSprite(sprite, cell.x + offset.x, cell.y + offset.y, game.Layer("SymbolStatic") + 1, {}, nullptr,
                       settings.horizontalSymbolScale, settings.verticalSymbolScale);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
    OnTopSymbol& onTop = symbol.Ext<OnTopSymbol>();
    onTop.AnimateOnTop = AnimateOnTop;
    onTop.DrawOnTop = DrawOnTop;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
