// The five-by-three template with nearly every point, size and draw depth read from the layout scenes, in the style whose
// layers are attributes of "LAYER": the symbol and movie sources, the interface's meters, texts, counters and retrigger
// points, the bezel's source size, the offsets of "BO2" and the lives pick's points. Win movies loop. The template's
// calculation stays.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

// The retrigger points take both coordinates through the x query, as the layout's scenes have them.
PanelPoint RetriggerPoint(host::Scenes& scenes, std::string_view item, std::string_view x, std::string_view y, std::optional<int> z) {
    return {.x = scenes.GetSceneX(item, x), .y = scenes.GetSceneX(item, y), .z = z};
}

PanelPoint RetriggerFont(host::Scenes& scenes, std::string_view item, std::optional<int> z) {
    PanelPoint point = RetriggerPoint(scenes, item, "X", "Y", z);
    point.alignment = scenes.GetSceneString(item, "ALIGNMENT");
    return point;
}

// The lives pick's points are plain numbers of the layout, not screen positions.
void NumberPointKey(Settings& settings, host::Scenes& scenes, std::string_view key, std::string_view item) {
    SetPointKey(settings, key, {scenes.GetSceneFloat(item, "X"), scenes.GetSceneFloat(item, "Y")});
}

void AddPickKeys(Settings& settings, host::Scenes& scenes) {
    NumberPointKey(settings, scenes, "pickLivesDisplay", "PickRemaining");
    settings.Keys.Set("pickLivesDisplay.offset_x", scenes.GetSceneFloat("PickRemaining.OFFSET", "X"));
    settings.Keys.Set("pickLivesDisplay.offset_y", scenes.GetSceneFloat("PickRemaining.OFFSET", "Y"));
    NumberPointKey(settings, scenes, "tier1Offset", "PickRemaining.TIER1OFFSET");
    NumberPointKey(settings, scenes, "lifeFlyupPosition", "FLYUP_GOAL.Life");
    NumberPointKey(settings, scenes, "creditsFlyupPosition", "FLYUP_GOAL.Credits");
    NumberPointKey(settings, scenes, "grobbleFlyupPosition", "FLYUP_GOAL.Grobble");
    settings.Keys.Set("flyupTime", scenes.GetSceneFloat("FLYUP_GOAL", "TIME"));
}

Point SceneOffset(host::Scenes& scenes, std::string_view item) {
    return {scenes.GetSceneX(item, "XOFFSET"), scenes.GetSceneY(item, "YOFFSET")};
}

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ReadScenePanel(game, settings, {.prefix = "INTERFACE.", .upperCaseLayers = true, .layers = "LAYER"});

    settings.symbolImageWidth = scenes.GetSceneInt("SYMBOL", "SRCWIDTH");
    settings.symbolImageHeight = scenes.GetSceneInt("SYMBOL", "SRCHEIGHT");
    settings.symbolAnimationWidth = scenes.GetSceneInt("SYMBOL", "ANIMSRCWIDTH");
    settings.symbolAnimationHeight = scenes.GetSceneInt("SYMBOL", "ANIMSRCHEIGHT");
    for (auto& [stage, size] : settings.backgroundDimensions) {
        size.SrcImageWidth = scenes.GetSceneInt("GAME_BEZEL", "SRCWIDTH");
        size.SrcImageHeight = scenes.GetSceneInt("GAME_BEZEL", "SRCHEIGHT");
    }
    settings.dividerWidth = scenes.GetSceneX("DIVIDER", "WIDTH");
    settings.dividerHeight = scenes.GetSceneY("DIVIDER", "HEIGHT");
    settings.animationsLoop = true;
    // The calculation puts its own in place of these.
    settings.horizontalAnimationScale = scenes.GetSceneFloat("INTERFACE.ANIMATIONSCALE", "X");
    settings.verticalAnimationScale = scenes.GetSceneFloat("INTERFACE.ANIMATIONSCALE", "Y");
    settings.animationsLayout = false;
    settings.symbolAnimationScale = {1, 1};

    settings.backgroundX = settings.background->x;
    settings.backgroundY = settings.background->y;
    settings.postRollup = scenes.GetSceneString("PRESENTATION", "POST_ROLL_UP");
    settings.winboxScale = Point{scenes.GetSceneFloat("INTERFACE.WINBOXSCALE", "X"), scenes.GetSceneFloat("INTERFACE.WINBOXSCALE", "Y")};
    SetPointKey(settings, "bonusWin", {scenes.GetSceneX("PICK_BONUS.BONUSWIN", "X"), scenes.GetSceneY("PICK_BONUS.BONUSWIN", "Y")});
    settings.Keys.Set("bonusWin.offset", double(scenes.GetSceneInt("PICK_BONUS.BONUSWIN", "OFFSET")));
    const int counter = scenes.GetSceneInt("LAYER.BONUS", "FREE_GAMES_COUNTER");
    settings.spinsMeter = PanelPoint{.x = scenes.GetSceneX("INTERFACE.BONUSSPINMETER.LABLE", "X"),
                                     .y = scenes.GetSceneY("INTERFACE.BONUSSPINMETER.LABLE", "Y"),
                                     .z = counter};
    const int retrigger = scenes.GetSceneInt("LAYER.BONUS", "RETRIGGER_MOVIE");
    settings.retrigger = RetriggerPoint(scenes, "INTERFACE.RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger);
    settings.retriggerFont = RetriggerFont(scenes, "INTERFACE.RETRIGGER.FONT", retrigger);
    settings.retriggerLimitFont = RetriggerFont(scenes, "INTERFACE.RETRIGGER.LIMIT_FONT", retrigger);
    settings.retriggerCapFont = RetriggerFont(scenes, "INTERFACE.RETRIGGER.CAP_FONT", retrigger);
    settings.symbolOffsets["BO2"] = {SceneOffset(scenes, "SPRITE_SIZES.BO2.ALL"), SceneOffset(scenes, "MOVIE_SIZES.BO2.ALL")};
    AddPickKeys(settings, scenes);

    DropSceneKeyAbsentees(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
