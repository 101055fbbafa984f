// The common five-by-three template with the game's symbol art, the movies placed by the layout at their real scale, no
// banner point (banners draw at the origin), and the points of the respin pack's fade-in presentation.
#include "common/Library/Settings.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 236;
    settings.symbolImageHeight = 214;
    settings.symbolAnimationHeight = 203;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    settings.banner.reset();
    PlaceFadeInRespins(game, settings);
    // Carried for the host; the pack fades by its own layout section.
    settings.Keys.Set("FadeLimit", scenes.GetSceneFloat("FADE_LIMIT", "SECONDS"));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
