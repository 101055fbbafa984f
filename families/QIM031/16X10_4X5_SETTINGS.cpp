// The common five-by-four template with movies placed and scaled from the layout at their own size, smaller transitions
// placed higher, the banner lower right, two buttons moved, the scatter values' place and size, and the feature meters.
#include "common/Library/Settings.h"
#include "families/QIM031/QIM031.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

constexpr double TransitionScale = 0.8;

}  // namespace

void ApplyQIM031Settings(Game& game, Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationOffset = {scenes.GetSceneFloat("SYMBOL_ANIM", "XOFFSET"), scenes.GetSceneFloat("SYMBOL_ANIM", "YOFFSET")};
    settings.transitionOffset = {.x = 0, .y = -124};
    // The scatter feature's pop-ups take the same scale.
    settings.horizontalTransitionScale = settings.verticalTransitionScale = TransitionScale;
    settings.animationsShouldScale = false;
    settings.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM", "XSCALE"), scenes.GetSceneFloat("SYMBOL_ANIM", "YSCALE")};
    settings.banner = PanelPoint{.x = 400, .y = 50, .z = 5};
    settings.doubleUpButton = PanelPoint{.x = 118, .y = 819};
    settings.denomButton = PanelPoint{.x = 1304, .y = 819};
    settings.Ext<ScatterTallexSettings>() = {.scale = scenes.GetSceneFloat("SCATTER_TEXT", "SCALE"),
                                             .offsetX = scenes.GetSceneFloat("SCATTER_OFFSET", "X"),
                                             .offsetY = scenes.GetSceneFloat("SCATTER_OFFSET", "Y")};
    settings.Keys.Set("scatterClip", 100);
    for (const auto& [side, value] : {std::pair{"left", 32}, {"top", 28}, {"right", 256}, {"bottom", 196}})
        settings.Keys.Set(Cat("SourceRect.", side), value);
    settings.FeatureIndicators = 1;
    settings.symbolOffsets.clear();
}

namespace {

void Load(Game& game) {
    ApplyQIM031Settings(game, *game.Settings_Definition);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
