// The common five-by-four template with cells of the family's art size, touching rows, the bonus bezel of its own, and the
// places of the super-select pick's pictures for each tier of the pick.
#include "common/Library/Settings.h"

namespace rw {
namespace {

constexpr int Tiers = 3;

// Each list's name in the settings and its scene under "PICKGAME<n>", with the one further key that some lists have.
struct PickList {
    std::string_view name, scene, extraField = {}, extraKey = {};
};
constexpr PickList pickLists[] = {
    {"pickBGStatic", "BACKGROUND_STATIC"},   {"pickRevealAnim", "PICKREVEAL_ANIM"},
    {"bonusRevealAnim", "BONUSREVEAL_ANIM"}, {"pickTransition", "TRANSITION", "xbAddScale", "XB_ADD_SCALE"},
    {"pickBonusStatic", "BONUS_STATIC"},     {"pickCreditsStatic", "CREDITS_STATIC", "alternateOffset", "ALTERNATE_OFFSETY"},
    {"pickCreditsString", "CREDITS_STRING"},
};

void SetPickLists(Settings& settings, host::Scenes& scenes) {
    for (const PickList& list : pickLists)
        for (int tier = 1; tier <= Tiers; ++tier) {
            const std::string scene = Cat("PICKGAME", tier, ".", list.scene), key = Cat(list.name, ".", tier, ".");
            settings.Keys.Set(Cat(key, "x"), scenes.GetSceneFloat(scene, "OFFSETX"));
            settings.Keys.Set(Cat(key, "y"), scenes.GetSceneFloat(scene, "OFFSETY"));
            settings.Keys.Set(Cat(key, "scaleX"), scenes.GetSceneFloat(scene, "SCALEX"));
            settings.Keys.Set(Cat(key, "scaleY"), scenes.GetSceneFloat(scene, "SCALEY"));
            if (!list.extraField.empty()) settings.Keys.Set(Cat(key, list.extraField), scenes.GetSceneFloat(scene, list.extraKey));
        }
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 236;
    settings.symbolImageHeight = 140;
    settings.symbolAnimationWidth = 236;
    settings.symbolAnimationHeight = 140;
    settings.dividerHeight = 0;
    settings.animationsLoop = true;
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT"),
                                              1024, 768};
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    SetPickLists(settings, scenes);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
