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

// Draws a super stack as one movie on the stage, either whole and scaled or as a cropped window.
// `Load` puts the two drawing functions into the game's `SuperStackDrawing`, through which the
// animate state calls them; both replace absent scales and shifts with neutral values and hand
// over to the shared drawing calls. A separate path reads a placement from the layout and applies
// it to a cropped stack for callers that bring their own layer.
bool AnimateSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                       std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY,
                       std::optional<double> opacity) {
    Game& game = self.game;
    const int depth = SuperStackLayer(game, layer, game.LYT.Int("PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET_SYMBOL", 0));
    // Opacity is the colour's first component, ahead of three full channels, so 0.5 gives white at
    // half opacity; without a value the default tint is used.
    const Tint color = opacity ? Tint(Color{*opacity, 1, 1, 1}) : Tint();
    // The frame's padding is no stack art.
    const Point padding{game.LYT.Number("PRESENTATION.ANIMATE.SUPERSTACK_PADDING_OFFSET.X", 0),
                        game.LYT.Number("PRESENTATION.ANIMATE.SUPERSTACK_PADDING_OFFSET.Y", 0)};
    return DrawSuperStackMovie(game, stack, movie, depth, scaleX.value_or(1), scaleY.value_or(1), addX.value_or(0), addY.value_or(0), color,
                               padding, &*game.Stage);
}

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    const int depth = SuperStackLayer(game, layer, game.LYT.Int("PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET_SYMBOL", 0));
    return DrawCroppedStackMovie(game, stack, movie, depth, offset.value_or(0), scaleX.value_or(1), scaleY.value_or(1), addX.value_or(0),
                                 addY.value_or(0), {}, &*game.Stage);
}

void Load(Game& game) {
    SuperStackDrawing& drawing = SuperStackDrawingOf(game);
    drawing.AnimateSuperStack = AnimateSuperStack;
    drawing.AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace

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
    // With XSCALE 0.9 and `scaleX` 2, a stack five reels wide is drawn at 1.8 and one of three
    // reels at 2, while an XOFFSET of 10 and an `addX` of 4 shift both by 14. No surface is
    // passed, unlike in the two stage draws above, so the callee's default applies.
    return DrawCroppedStackMovie(game, stack, movie, layer, offset, scaleX * (full ? placement.XScale : 1),
                                 scaleY * (full ? placement.YScale : 1), placement.XOffset + addX, placement.YOffset + addY);
}

}  // namespace rw
