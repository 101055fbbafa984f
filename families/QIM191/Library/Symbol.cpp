// A cropped super stack is cut from a movie drawn at the reel area's scale, and placed and scaled further by the family's
// super-stack settings; a stack across all five reels takes the family's own full-width scales.
#include "common/Library/Symbol.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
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
    const Settings& settings = ActiveSettings(game);
    if (!settings.reel.Has(stack.startReel) || !settings.reel.Has(stack.startReel + stack.width - 1)) return false;
    return DrawPlacedCroppedStack(game, stack, movie, StackDepth(game, layer), RewardSettingsOf(game).SuperStackAttributes,
                                  offset.value_or(0), scaleX.value_or(1), scaleY.value_or(1), addX.value_or(0), addY.value_or(0));
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM191
