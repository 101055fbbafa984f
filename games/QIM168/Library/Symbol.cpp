// A super stack's movie is placed by the game alone: with the layout's scaling switch it is stretched over the stack's
// reels and the reel window's height from the start reel's top cell, a wild stack by its own scene's offsets and scales;
// without the switch it stands unscaled at the reel strip's top. No stack layer or zoom applies.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr std::string_view WildStack = "WC_SUPERSTACK";

bool AnimateSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer, std::optional<double>,
                       std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    Surface& owner = SymbolSurface(game);
    const int depth = layer.value_or(game.Layer("SymbolAnimation") + 1);
    const CellPoint& top = settings.Cell(stack.startReel, 1);
    if (!game.LYT.IsSet("PRESENTATION.ANIMATE.SCALE_UNCROPPED_SUPERSTACK_ANIMATION"))
        return owner.DrawMovie(movie, top.x, settings.reelStripStart.y, depth, 1, 1);
    if (stack.symbolName == "WC") {
        host::Scenes& scenes = LayoutScenes(game);
        return owner.DrawMovie(movie, top.x + scenes.GetSceneFloat(WildStack, "OFFSETX"),
                               top.y + scenes.GetSceneFloat(WildStack, "OFFSETY"), depth, scenes.GetSceneFloat(WildStack, "SCALEX"),
                               scenes.GetSceneFloat(WildStack, "SCALEY"));
    }
    const double width = owner.GetMovieWidth(movie), height = owner.GetMovieHeight(movie);
    if (width <= 0 || height <= 0) return false;
    const double across = stack.width * settings.symbolWidth + (stack.width - 1) * settings.dividerWidth;
    return owner.DrawMovie(movie, top.x, top.y, depth, across / width, game.Platform->Settings->reelArea.height / height);
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateSuperStack = AnimateSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
