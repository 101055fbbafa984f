// The common five-by-four template with the background raised, touching rows, movies offset from the layout and scaled by
// their own size, the four-row panel of QIM006, and the bet shown per line as a multiplier.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = {scenes.GetSceneX("ANIMATION_OFFSET", "X"), scenes.GetSceneY("ANIMATION_OFFSET", "Y")};
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};
    PlaceFourRowPanel(settings);
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
