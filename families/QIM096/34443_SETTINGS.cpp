// The 3-4-4-4-3 template with the family's art sizes and one background for both stages, placed from the layout, with the
// retrigger pop-up's text points and the character movies' places.
#include "common/Library/Settings.h"
#include "families/QIM096/QIM096.h"

namespace rw {
namespace {

// The two coordinates are separate scene queries under one tag, so a layout entry needs both an
// "X" and a "Y".
Point SceneXY(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneX(tag, "X"), scenes.GetSceneY(tag, "Y")};
}

// Left out, z stays unset instead of becoming layer 0, so a point without a layer can be told from
// one placed on layer 0.
PanelPoint At(Point point, std::optional<int> z = std::nullopt) {
    return {.x = point.x, .y = point.y, .z = z};
}

// Pop-up texts are centred on their layout point, so a longer number grows to both sides of it.
PanelPoint FontPoint(host::Scenes& scenes, std::string_view tag) {
    PanelPoint point = At(SceneXY(scenes, tag), scenes.GetSceneInt(tag, "Z"));
    point.alignment = "center";
    return point;
}

// The character drawer uses X, Y and Z as they stand and multiplies both scales by the crossbridge
// scale: a ScaleX of 0.5 under a bridge of 2 draws at 1.
MoviePoint MovieAt(host::Scenes& scenes, std::string_view tag) {
    return {.x = scenes.GetSceneX(tag, "X"),
            .y = scenes.GetSceneY(tag, "Y"),
            .z = scenes.GetSceneInt(tag, "Z"),
            .ScaleX = scenes.GetSceneFloat(tag, "ScaleX"),
            .ScaleY = scenes.GetSceneFloat(tag, "ScaleY")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
    settings.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    settings.symbolImageWidth = 164;
    settings.symbolImageHeight = 128;
    // Animation frames are twice the still's size each way: 2 x 164 = 328 and 2 x 128 = 256.
    settings.symbolAnimationWidth = 328;
    settings.symbolAnimationHeight = 256;
    settings.backgroundWidth = scenes.GetSceneWidth("GAME_BG", "WIDTH");
    settings.backgroundHeight = scenes.GetSceneHeight("GAME_BG", "HEIGHT");
    settings.backgroundImageWidth = 1024;
    settings.backgroundImageHeight = 768;
    // Dereferences the two background sizes, so it has to come after they are filled from the
    // layout. The art size repeats backgroundImageWidth and backgroundImageHeight; change them
    // together.
    const BackgroundSize background{*settings.backgroundWidth, *settings.backgroundHeight, 1024, 768};
    // The map is created only when there is none: entries already there survive, and the loop
    // below never indexes an empty optional.
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    for (const std::string stage : {"Main", "Bonus"}) {
        settings.backgroundDimensions[stage] = background;
        (*settings.backgroundOffsets)[stage] = SceneXY(scenes, "GAME_BG");
    }
    settings.reelStripStart = SceneXY(scenes, "REELS_TOP_LEFT");
    settings.symbolAnimationOffset = SceneXY(scenes, "SYMBOL_ANIMATION_OFFSET");
    settings.transitionOffset = At(SceneXY(scenes, "TRANSITION_INTRO"));
    settings.animationsShouldScale = false;
    settings.animationsLayout = true;
    // The check needs both axes above 0, so 1 by 0 fails as well. The reel's movie drawer
    // multiplies this scale by its bridge scale.
    settings.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    // A scale of 0 or below draws an animation of no area, so the win's symbols would vanish from their cells.
    if (const Point scale = settings.symbolAnimationScale; !(scale.x > 0 && scale.y > 0))
        Fail("the layout's SYMBOL_ANIM_SCALE is {} by {}: symbol animations need a scale above 0", scale.x, scale.y);
    settings.messageArea = MessageAreas{At(SceneXY(scenes, "MESSAGE_AREA_LEFT")), At(SceneXY(scenes, "MESSAGE_AREA_CENTER")),
                                        At(SceneXY(scenes, "MESSAGE_AREA_RIGHT"))};
    settings.banner = At(SceneXY(scenes, "BANNER"), 5);
    settings.totalWin = At(SceneXY(scenes, "MATHSCREEN_TEXT"));
    settings.retriggerFont = FontPoint(scenes, "RETRIGGER_ADD_SPIN_FONT");
    settings.retriggerLimitFont = FontPoint(scenes, "RETRIGGER_LIMIT_FONT");
    settings.retriggerCapFont = FontPoint(scenes, "RETRIGGER_CAP_FONT");
    // These entries live in the family's extension, where the background drawer reads the three
    // movie points.
    QIM096Settings& family = settings.Ext<QIM096Settings>();
    family.retriggerOffset = SceneXY(scenes, "RETRIGGER_MOVIE_OFFSET");
    family.BrelkinEye = MovieAt(scenes, "BRELKIN_EYE_ANIM");
    family.BrelkinTail = MovieAt(scenes, "BRELKIN_TAIL_ANIM");
    family.Cindrel = MovieAt(scenes, "CINDREL_ANIM");
    settings.FeatureIndicators = -1;
    // Stored for a later call; nothing is calculated during this load.
    settings.CalculateSettings = Calculate34443PerStage;
}

const Module module{"34443_SETTINGS", Load};

}  // namespace
}  // namespace rw
