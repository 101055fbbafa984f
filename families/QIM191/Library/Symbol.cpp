// A cropped super stack is cut from a movie drawn at the reel area's scale, and placed and scaled further by the family's
// super-stack settings; a stack across all five reels takes the family's own full-width scales.
#include "common/Library/Symbol.h"

#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "families/QIM191/QIM191.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM191 {
namespace {

int StackDepth(Game& game, std::optional<int> layer) {
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) return std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
    return layer.value_or(game.Layer("SymbolAnimation") + 1);
}

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    Surface& owner = SymbolSurface(game);
    const Settings& settings = ActiveSettings(game);
    const double width = owner.GetMovieWidth(movie), height = owner.GetMovieHeight(movie);
    const int lastReel = stack.startReel + stack.width - 1;
    if (width <= 0 || height <= 0 || !settings.reel.Has(stack.startReel) || !settings.reel.Has(lastReel)) return false;
    const Area& reelArea = game.Platform->Settings->reelArea;
    const double baseX = reelArea.width / width, baseY = reelArea.height / height;
    const double middle = width / 2 + offset.value_or(0);
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const double span = settings.Cell(lastReel, 1).x + settings.symbolWidth - first.x;
    const double length = std::floor(span / baseX + 0.5);
    const Rect source{middle - length / 2, 0, middle + length / 2, height};
    const SuperStackPlacement& stacks = RewardSettingsOf(game).SuperStackAttributes;
    const bool fullWidth = stack.width == 5;
    const double extraX = fullWidth ? stacks.XScale : 1, extraY = fullWidth ? stacks.YScale : 1;
    return owner.DrawMovie(movie, first.x + stacks.XOffset + addX.value_or(0),
                           settings.reelStripStart.y + stacks.YOffset + addY.value_or(0), StackDepth(game, layer),
                           baseX * extraX * scaleX.value_or(1), baseY * extraY * scaleY.value_or(1), {}, &source);
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM191
