// The shared template's changes, and the family's own keys: the intro's times, the math screen's text and the banner text.
#include "common/Library/Settings.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

// Applies the shared family changes first, then copies the family's own values from the layout
// scenes into the settings they return. Positions are read with GetSceneX and GetSceneY, scales
// and times with GetSceneFloat.
void Load(Game& game) {
    Settings& settings = ChangeFamilySettings(game, ScreenFamily::QIM037);
    host::Scenes& scenes = LayoutScenes(game);
    settings.Keys.Set("overlayLen", scenes.GetSceneFloat("PRESENTATION", "OVERLAY_LEN"));
    settings.Keys.Set("introEnd", scenes.GetSceneFloat("PRESENTATION", "INTRO_END"));
    // The position is a field of the settings, while its scale limits go into Keys under names
    // that start with "totalWin.".
    settings.totalWin = PanelPoint{.x = scenes.GetSceneX("TOTALWIN", "X"), .y = scenes.GetSceneY("TOTALWIN", "Y")};
    settings.Keys.Set("totalWin.minScale", scenes.GetSceneFloat("TOTALWIN", "MIN_SCALE"));
    settings.Keys.Set("totalWin.maxScale", scenes.GetSceneFloat("TOTALWIN", "MAX_SCALE"));
    settings.Keys.Set("bannerFont.x", scenes.GetSceneX("BANNER_TEXT", "X"));
    settings.Keys.Set("bannerFont.y", scenes.GetSceneY("BANNER_TEXT", "Y"));
    // Fixed in code, unlike the other keys set here, so a change of layout does not move it.
    settings.Keys.Set("bannerFont.z", 5);
    settings.Keys.Set("bannerFont.scale", scenes.GetSceneFloat("BANNER_TEXT", "SCALE"));
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEX"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEY"));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
