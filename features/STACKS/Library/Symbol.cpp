// One movie over the reels of a super stack: scaled to the stack, or a window of a movie as wide as the reel window.
#include "common/Library/Symbol.h"

#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The given layer, else just above the cells' movies; the layout's StackAnimation layer wins, and the zoom lifts it over the bezel.
int StackLayer(Game& game, std::optional<int> layer) {
    int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"))
        depth =
            std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + game.LYT.Int("PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET_SYMBOL", 0);
    return depth;
}

const Area& ReelWindow(Game& game) {
    return game.Platform->Settings->reelArea;
}

bool AnimateSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY,
                       std::optional<double> opacity) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    Surface& owner = SymbolSurface(game);
    const int depth = StackLayer(game, layer);
    const Tint color = opacity ? Tint(Color{*opacity, 1, 1, 1}) : Tint();
    const CellPoint& top = settings.Cell(stack.startReel, 1);
    double sx = scaleX.value_or(1), sy = scaleY.value_or(1);
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.SCALE_UNCROPPED_SUPERSTACK_ANIMATION")) {
        // The frame's padding is no stack art.
        const double width = owner.GetMovieWidth(movie) - game.LYT.Number("PRESENTATION.ANIMATE.SUPERSTACK_PADDING_OFFSET.X", 0);
        const double height = owner.GetMovieHeight(movie) - game.LYT.Number("PRESENTATION.ANIMATE.SUPERSTACK_PADDING_OFFSET.Y", 0);
        if (width > 0 && height > 0) {
            sx *= (stack.width * settings.symbolWidth + (stack.width - 1) * settings.dividerWidth) / width;
            sy *= ReelWindow(game).height / height;
        }
        return owner.DrawMovie(movie, top.x + addX.value_or(0), top.y + addY.value_or(0), depth, sx, sy, color, nullptr);
    }
    return owner.DrawMovie(movie, top.x + addX.value_or(0), settings.reelStripStart.y + addY.value_or(0), depth, sx, sy, color, nullptr);
}

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    return DrawCroppedStackMovie(game, stack, movie, StackLayer(game, layer), offset.value_or(0), scaleX.value_or(1), scaleY.value_or(1),
                                 addX.value_or(0), addY.value_or(0));
}

void Load(Game& game) {
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);
    drawing.AnimateSuperStack = AnimateSuperStack;
    drawing.AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace

bool DrawCroppedStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double offset, double scaleX,
                           double scaleY, double addX, double addY, Point windowScaleAdded) {
    const Settings& settings = *game.Settings2;
    Surface& owner = SymbolSurface(game);
    const double width = owner.GetMovieWidth(movie), height = owner.GetMovieHeight(movie);
    if (width <= 0 || height <= 0) return false;
    const Area& window = ReelWindow(game);
    const double sx = window.width / width + windowScaleAdded.x, sy = window.height / height + windowScaleAdded.y;
    // No reel window yet, or an added scale that shrinks the movie to nothing: no window to cut.
    if (sx <= 0 || sy <= 0) return false;
    const double centre = width / 2 + offset;
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    const double length = std::floor((last.x + settings.symbolWidth - first.x) / sx + 0.5);
    const Rect source{.left = centre - length / 2, .top = 0, .right = centre + length / 2, .bottom = height};
    return owner.DrawMovie(movie, first.x + addX, settings.reelStripStart.y + addY, layer, sx * scaleX, sy * scaleY, {}, &source);
}

SuperStackPlacement ReadSuperStackPlacement(host::Scenes& scenes) {
    constexpr std::string_view tag = "SUPER_STACK_ATTRIBUTES";
    return {.XOffset = scenes.GetSceneFloat(tag, "XOFFSET"),
            .YOffset = scenes.GetSceneFloat(tag, "YOFFSET"),
            .XScale = scenes.GetSceneFloat(tag, "XSCALE"),
            .YScale = scenes.GetSceneFloat(tag, "YSCALE")};
}

bool DrawPlacedCroppedStack(Game& game, const SuperStack& stack, std::string_view movie, int layer, const SuperStackPlacement& placement,
                            double offset, double scaleX, double scaleY, double addX, double addY) {
    constexpr int FullWidth = 5;
    const bool full = stack.width == FullWidth;
    return DrawCroppedStackMovie(game, stack, movie, layer, offset, scaleX * (full ? placement.XScale : 1),
                                 scaleY * (full ? placement.YScale : 1), placement.XOffset + addX, placement.YOffset + addY);
}

SuperStackDrawing& SuperStackDrawingOf(Game& game) {
    return game.Symbol->Ext<SuperStackDrawing>();
}

}  // namespace rw
