// The five-by-four template with the game's smaller symbol art, movies at the layout's scale, rows that touch, and the
// game's own panel points; the template's option buttons are gone.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolImageWidth = settings.symbolAnimationWidth = 208;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    // Movies take SYMBOL_ANIM_SCALE, as the template's layout rule stays.
    settings.animationsShouldScale = false;
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = ScenePoint(scenes, "ANIMATION_OFFSET");
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "X"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "Y"));
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("MATHSCREEN_TEXT", "X"), .y = scenes.GetSceneY("MATHSCREEN_TEXT", "Y")};
    SetPointKey(settings, "lineDisplay", {662, 837});
    SetPointKey(settings, "betMultiplierDisplay", {762, 837});
    settings.creditDisplay = PanelPoint{474, 837};
    settings.messageArea = MessageAreas{{95, 776}, {730, 776}, {1337, 776}};
    settings.banner = PanelPoint{200, 18, 5};
    settings.doubleUpButton.reset();
    settings.gameOptionsButton.reset();
    settings.denomButton.reset();
    settings.autoPlayButton.reset();
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
