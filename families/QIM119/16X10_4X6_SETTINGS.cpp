// The common six-by-four template with the family's symbol art, its reels and movies placed from the layout, the banners at
// the origin, the points of the stack and anticipation movies, and the three touch areas of the pick.
#include "common/Library/Settings.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

// Reads two fields of one layout tag as plain floats. The key names can be overridden because a
// tag may hold more than one pair, as ANTICIPATION_ANIM does with its scale and its offset.
Point Decimals(host::Scenes& scenes, std::string_view tag, std::string_view x = "X", std::string_view y = "Y") {
    return {scenes.GetSceneFloat(tag, x), scenes.GetSceneFloat(tag, y)};
}

// Builds the pick's positions in the order 1 to 3, which must stay: the pick states look a choice
// up by its position number, both to draw its movies and to test for a press.
List<PickChoice> Choices(host::Scenes& scenes) {
    constexpr std::string_view area = "PICK_BONUS.CHOICES";
    const double scaleX = scenes.GetSceneFloat(area, "SCALE_X"), scaleY = scenes.GetSceneFloat(area, "SCALE_Y");
    List<PickChoice> choices;
    for (int n = 1; n <= 3; ++n) {
        const std::string tag = Cat(area, ".CHOICE_", n);
        // Position comes from the choice's own tag, while scale and button size are shared by all
        // three. The touch area shrinks or grows with the movie: a button width of 200 at a scale
        // of 0.5 gives an area 100 wide.
        choices.push_back({.x = scenes.GetSceneX(tag, "X"),
                           .y = scenes.GetSceneY(tag, "Y"),
                           .scaleX = scaleX,
                           .scaleY = scaleY,
                           .width = scenes.GetSceneFloat(area, "BUTTON_WIDTH") * scaleX,
                           .height = scenes.GetSceneFloat(area, "BUTTON_HEIGHT") * scaleY});
    }
    return choices;
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = 192;
    settings.symbolImageHeight = 144;
    settings.symbolAnimationWidth = 192;
    settings.symbolAnimationHeight = 144;
    settings.reelStripStart = Decimals(scenes, "REELS_TOP_LEFT");
    settings.symbolAnimationOffset = Decimals(scenes, "SYMBOL_ANIM_OFFSET");
    settings.transitionOffset = {.x = scenes.GetSceneX("REELS_TOP_LEFT", "X"), .y = scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    settings.animationsShouldScale = false;
    settings.animationsLoop = true;
    settings.animationsLayout = true;
    settings.symbolAnimationScale = Decimals(scenes, "SYMBOL_ANIM_SCALE");
    settings.groupedPaylines = true;
    // Banners draw at the origin.
    settings.banner.reset();
    settings.creditsSummary = PanelPoint{.x = 730, .y = 380, .z = 6};
    // StackScale in Library/Symbol reads this key back as "StackAnimationScale.x" and ".y", for
    // movies whose name begins with the name of symbol 0; an absent key counts as 1 there.
    SetPointKey(settings, "StackAnimationScale", Decimals(scenes, "STACK_ANIM_SCALE"));
    SetPointKey(settings, "AnticipationAnimationScale", Decimals(scenes, "ANTICIPATION_ANIM", "SCALE_X", "SCALE_Y"));
    SetPointKey(settings, "AnticipationAnimationOffset", Decimals(scenes, "ANTICIPATION_ANIM", "OFFSET_X", "OFFSET_Y"));
    settings.symbolOffsets.clear();
    settings.Ext<HighLowSettings>().choices = Choices(scenes);
}

const Module module{"16X10_4X6_SETTINGS", Load};

}  // namespace
}  // namespace rw
