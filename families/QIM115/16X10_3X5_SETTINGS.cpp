// The common five-by-three template with the family's symbol art size, the movies' scale read as real values, and the
// four points of the respin pack's fade-in presentation.
#include <cmath>

#include "common/Library/Settings.h"
#include "families/QIM115/QIM115.h"

namespace rw {

PanelPoint LayeredPoint(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y"),
            .z = static_cast<int>(std::lround(scenes.GetSceneFloat(tag, "Z")))};
}

void PlaceFadeInRespins(Game& game, Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    settings.respinPosition = LayeredPoint(scenes, "RESPIN_POSITION");
    settings.respinPulse = LayeredPoint(scenes, "RESPIN_PULSE");
    settings.respinBanner = LayeredPoint(scenes, "RESPIN_BANNER");
    settings.respinFont = LayeredPoint(scenes, "RESPIN_FONT");
}

namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 188;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    PlaceFadeInRespins(game, settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
