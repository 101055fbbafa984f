// The six-by-four 16:9 record with both stages' bezels, and symbol movies that loop at the layout's scale.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    BezelBackgrounds(settings);
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
    settings.animationsLoop = true;
}

const Module module{"16X9_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
