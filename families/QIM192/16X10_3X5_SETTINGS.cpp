// The three-by-five template with 208 by 192 symbol art, the main stage's bezel from its own tag, and the family's points:
// the credit value's place on a bonus symbol, the stack anticipation's movie and the game background's origin.
#include "common/Library/Settings.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 208;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.backgroundDimensions["Main"] = {scenes.GetSceneWidth("MAIN_BEZEL", "WIDTH"), scenes.GetSceneHeight("MAIN_BEZEL", "HEIGHT")};
    if (!settings.backgroundOffsets) settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)["Main"] = {scenes.GetSceneX("MAIN_BEZEL", "X"), scenes.GetSceneY("MAIN_BEZEL", "Y")};

    SuperstackSettings& stacks = settings.Ext<SuperstackSettings>();
    stacks.WYSIOffset = {.x = scenes.GetSceneX("WYSI_VALUE", "OFFSET_X"),
                         .y = scenes.GetSceneY("WYSI_VALUE", "OFFSET_Y"),
                         .z = scenes.GetSceneInt("LAYERS.Bonus", "WYSI_VALUE"),
                         .scale = scenes.GetSceneFloat("WYSI_VALUE", "SCALE")};
    // The stack anticipation reads its movie's place among the record's own keys.
    SetPointKey(settings, "AnticipationAnimationOffset",
                {scenes.GetSceneX("STACK_ANTICIPATION", "OFFSETX"), scenes.GetSceneX("STACK_ANTICIPATION", "OFFSETY")});
    SetPointKey(settings, "AnticipationAnimationScale", {1, 1});
    settings.backgroundX = scenes.GetSceneX("GAME_BG", "X");
    settings.backgroundY = scenes.GetSceneY("GAME_BG", "Y");
    stacks.stackTransitionOffset = {scenes.GetSceneX("STACK_TRANSITION", "XOFFSET"), scenes.GetSceneX("STACK_TRANSITION", "YOFFSET")};
    stacks.BezelFXOffset = {scenes.GetSceneX("BEZELFX", "XOFFSET"), scenes.GetSceneX("BEZELFX", "YOFFSET")};
    stacks.SFCreditMeter = {.x = scenes.GetSceneX("GAME_FEATURE.SFCREDIT_METER", "X"),
                            .y = scenes.GetSceneX("GAME_FEATURE.SFCREDIT_METER", "Y"),
                            .z = scenes.GetSceneInt("GAME_FEATURE.SFCREDIT_METER", "Z")};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
