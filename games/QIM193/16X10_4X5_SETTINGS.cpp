// The family's record with the symbol movies scaled by the layout's animation scale, three choice areas for a bonus choice,
// and the interface's meters in their feature places.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

constexpr int Choices = 3;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    // The family's scale read through the position queries, which the movies take in place of the cell's.
    settings.animationsLayout = true;
    settings.Ext<ChoiceSettings>().PickActivator = PickChoicePositions(LayoutScenes(game), Choices);
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
