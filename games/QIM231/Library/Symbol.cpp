// The game's own drawing of a resting sprite, for every caller; a cropped super-stack movie is scaled to the reel area against
// its width less its padding.
#include "common/Library/Symbol.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// A resting sprite, opaque, moved by the offset of the symbol the cell shows; while monochrome, without the extra scale and
// offset. It answers no point.
std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth, std::optional<double>,
                          std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.SpriteExists(sprite)) return {};
    const int symbol = game.Utility().VisibleSymbols[reel][segment];
    const Point offset = SpriteOffset(game, game.Stage->GetSymbolName(symbol));
    const int layer = depth ? *depth : game.Layer(self.Attr(symbol, "Oversized") ? "OversizedStatic" : "SymbolStatic");
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const double scaleH = settings.horizontalSymbolScale, scaleV = settings.verticalSymbolScale;
    if (DrawsMonochrome(self)) {
        surface.DrawSprite(sprite, cell.x + offset.x, cell.y + offset.y, layer, {}, nullptr, scaleH, scaleV, {.renderKey = "MONOCHROME"});
        return {};
    }
    // Without an extra x there is no extra offset or scale at all.
    const Point added = x ? Point{*x, y.value_or(0)} : Point{};
    const Point scale = x ? Point{scaleX.value_or(1), scaleY.value_or(1)} : Point{1, 1};
    surface.DrawSprite(sprite, cell.x + offset.x + added.x, cell.y + offset.y + added.y, layer, {}, nullptr, scaleH * scale.x,
                       scaleV * scale.y, {});
    return {};
}

// Above the cells' movies unless the layout gives the stacks a layer; over the bezel while the animate zoom is on.
int CroppedStackLayer(Game& game, std::optional<int> layer) {
    int depth = layer.value_or(game.Layer("SymbolAnimation") + 1);
    if (const std::optional<double> stack = game.LYT.FindNumber("LAYERS.StackAnimation")) depth = static_cast<int>(*stack);
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 2;
    return depth;
}

bool CroppedToPaddedWidth(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                          std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                          std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    const double width = SymbolSurface(game).GetMovieWidth(movie), padded = width - game.LYT.Number("FEATURE.SUPER_STACK_OFFSET.X", 0);
    if (width <= 0 || padded <= 0) return false;
    // The pack scales the area's width to the movie's whole width; the padding is no stack art.
    const double area = game.Platform->Settings->reelArea.width;
    const Point added{area / padded - area / width, 0};
    return DrawCroppedStackMovie(game, stack, movie, CroppedStackLayer(game, layer), offset.value_or(0), scaleX.value_or(1),
                                 scaleY.value_or(1), addX.value_or(0), addY.value_or(0), added);
}

void Load(Game& game) {
    game.Symbol->Draw = Draw;
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = CroppedToPaddedWidth;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
