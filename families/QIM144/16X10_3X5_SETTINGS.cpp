// The common five-by-three template with the family's shorter symbol art and movies, centred on their cells.
#include "common/Library/Settings.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 212;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.symbolAnimationOffset = {-scenes.GetSceneWidth("SYMBOL", "WIDTH") / 2, -scenes.GetSceneHeight("SYMBOL", "HEIGHT") / 2};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
