// The three-row template with the family's art sizes, stills and movies 240 by 192 and looping, and the places of the
// super-select pick's pictures, one entry each, from the layout.
#include "common/Library/Settings.h"

namespace rw {
namespace {

constexpr std::pair<std::string_view, std::string_view> PickPlaces[] = {{"pickRevealAnim", "PICK_REVEAL_ANIM"},
                                                                        {"bonusRevealAnim", "BONUS_REVEAL_ANIM"},
                                                                        {"pickBonusStatic", "PICK_BONUS_STATIC"},
                                                                        {"pickCreditsStatic", "PICK_CREDITS_STATIC"},
                                                                        {"pickCreditsString", "PICK_TEXT"}};

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 240;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.animationsLoop = true;
    for (const auto& [key, scene] : PickPlaces) {
        const std::string entry = Cat(key, ".1.");
        settings.Keys.Set(Cat(entry, "x"), scenes.GetSceneFloat(scene, "OFFSETX"));
        settings.Keys.Set(Cat(entry, "y"), scenes.GetSceneFloat(scene, "OFFSETY"));
        settings.Keys.Set(Cat(entry, "scaleX"), scenes.GetSceneFloat(scene, "SCALEX"));
        settings.Keys.Set(Cat(entry, "scaleY"), scenes.GetSceneFloat(scene, "SCALEY"));
    }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
