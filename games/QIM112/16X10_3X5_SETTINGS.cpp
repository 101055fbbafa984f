// The family's screen, with the symbol movies drawn at the layout's scale rather than the cell's.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
