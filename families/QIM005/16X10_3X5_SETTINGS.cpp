// The common five-by-three template with square movies, the bonus background on a bezel of its own, touching rows, and a
// win box scale and the banner's text placed from the layout.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 256;
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.dividerHeight = 0;
    settings.Keys.Set("horizontalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEX"));
    settings.Keys.Set("verticalWinboxScale", scenes.GetSceneFloat("WINBOX_SCALE", "SCALEY"));
    SetBannerFont(settings, {scenes.GetSceneX("BANNER_TEXT", "X"), scenes.GetSceneY("BANNER_TEXT", "Y")});
    settings.Keys.Set("bannerFont.scale", scenes.GetSceneFloat("BANNER_TEXT", "SCALE"));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
