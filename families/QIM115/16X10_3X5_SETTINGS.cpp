// The common five-by-three template with the family's symbol art size, the movies' scale read as real values, and the
// four points of the respin pack's fade-in presentation.
#include "common/Library/Settings.h"
#include "features/RESPINS/Respins.h"

namespace rw {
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
