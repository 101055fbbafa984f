#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

// Super stacks: one movie over a run of reels that one symbol covers whole, drawn through two members of `Symbol`.
namespace rw {

// A stack's movie, and its crop offset in movie pixels where one applies.
struct SuperStackMovie {
    std::string name;
    std::optional<double> offset;
};

// What the pack adds to `Symbol`: one movie over the reels of a stack, scaled to them or cropped from a movie as wide as the
// reel window. Both answer the host's DrawMovie: true while the movie plays. An opacity fades the whole movie.
struct SuperStackDrawing : Extension<Symbol> {
    HOOK(AnimateSuperStack, bool(const SuperStack& stack, std::string_view movie, std::optional<int> layer, std::optional<double> scaleX,
                                 std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY,
                                 std::optional<double> opacity));
    HOOK(AnimateCroppedSuperStack, bool(const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                                        std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                                        std::optional<double> addX, std::optional<double> addY));
};
SuperStackDrawing& SuperStackDrawingOf(Game& game);
// The cropped form's draw on the layer given: the window of the movie over the stack's reels, centred on the movie's middle
// shifted by the offset, at the reel window's scale (plus `windowScaleAdded`, before the window is cut) times the scales
// given, moved by the shifts given.
bool DrawCroppedStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double offset, double scaleX,
                           double scaleY, double addX, double addY, Point windowScaleAdded = {});

// The layer of a stack's movie: the one given, else just above the cells' movies; the layout's StackAnimation layer wins,
// and the animate zoom lifts it `zoomLift` over the higher of the cells' movies and the bezel.
int SuperStackLayer(Game& game, std::optional<int> layer, int zoomLift);
// The uncropped form's draw: fitted to the stack's reels and the reel window's height where the layout scales uncropped
// stacks (the frame less `padding` being the art), else at the strip's top as it is; then the scales given. A movie without
// a frame is drawn as it is, never divided by.
bool DrawSuperStackMovie(Game& game, const SuperStack& stack, std::string_view movie, int layer, double scaleX, double scaleY, double addX,
                         double addY, const Tint& color, Point padding = {});

}  // namespace rw
