// The framework's reels of 3, 4, 5, 4 and 3 cells on the five-by-three template, with symbol movies at the layout's scale.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeCentredReelsOn3x5(game);
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(LayoutScenes(game), "SYMBOL_ANIM_SCALE");
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
