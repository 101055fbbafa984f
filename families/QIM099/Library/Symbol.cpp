// A run's movie stands at its top cell, offset by the layout's scene for its length and scaled by the settings' factors.
#include "common/Library/Symbol.h"

#include <algorithm>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "families/QIM099/QIM099.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The layout's "StackAnimation" layer wins over the caller's layer, and one above the symbol
// animations is the last resort. Zoom overrides all three: with symbol animations at 5 and the
// bezel at 8, the movie goes to 9, clear of both.
int StackLayer(Game& game, std::optional<int> layer) {
    int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
    return depth;
}

bool DrawRunMovie(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer, std::optional<double> scaleX,
                  std::optional<double> scaleY, std::optional<double> addX, std::optional<double> addY, std::optional<double> opacity) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    host::Scenes& scenes = LayoutScenes(game);
    const std::string offsets = Cat("SUPERSTACK_ANIM_OFFSET_", stack.length);
    const Point factor = settings.Ext<SuperStackScale>().superStackScale;
    // A run that starts above the first segment is anchored at segment 1, but its offset scene
    // still follows the full length: a run of 3 from segment 0 uses "SUPERSTACK_ANIM_OFFSET_3" at
    // cell 1.
    const CellPoint& top = settings.Cell(stack.startReel, std::max(stack.startSegment, 1));
    return game.Stage->DrawMovie(movie, top.x + scenes.GetSceneX(offsets, "X") + addX.value_or(0),
                                 top.y + scenes.GetSceneY(offsets, "Y") + addY.value_or(0), StackLayer(game, layer),
                                 scaleX.value_or(1) * factor.x, scaleY.value_or(1) * factor.y, Color{opacity.value_or(1), 1, 1, 1},
                                 nullptr);
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateSuperStack = DrawRunMovie;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
