// The common five-by-three template with the family's shorter symbol art and movies, which loop at the layout's real scale
// from the layout's offset, each stage's bezel of its own, and the meter panel in its feature form.
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 212;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.backgroundOffsets.emplace();
    for (const auto& [stage, bezel] : {std::pair{"Main", "MAIN_BEZEL"}, {"Bonus", "BONUS_BEZEL"}}) {
        settings.backgroundDimensions[stage] = {scenes.GetSceneWidth(bezel, "WIDTH"), scenes.GetSceneHeight(bezel, "HEIGHT")};
        (*settings.backgroundOffsets)[stage] = {scenes.GetSceneX(bezel, "X"), scenes.GetSceneY(bezel, "Y")};
    }
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
