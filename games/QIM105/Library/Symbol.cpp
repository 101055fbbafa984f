// A cropped super stack stands where the settings' super-stack attributes move it, and one across all five reels takes their
// scales as well. It is drawn on the layer given, else just above the cells' movies: neither the layout's stack layer nor
// the zoom lifts it.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "games/QIM105/QIM105.h"

namespace rw::QIM105 {
namespace {

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    const SuperStackPlacement& placement = ActiveSettings(game).Ext<StackSettings>().SuperStackAttributes;
    DrawPlacedCroppedStack(game, stack, movie, layer.value_or(game.Layer("SymbolAnimation") + 1), placement, offset.value_or(0),
                           scaleX.value_or(1), scaleY.value_or(1), addX.value_or(0), addY.value_or(0));
    return false;
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM105
