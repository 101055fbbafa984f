// The common five-by-three template with the bonus background on a bezel of its own, touching rows, looping movies scaled as
// the symbols, an overlay placed from the layout, QIM002's meter panel, and the banner where the layout puts it.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    ScaleMoviesAsSymbols(settings);
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.backgroundX = 0;
    settings.backgroundY = -124;
    settings.dividerHeight = 0;
    settings.animationsLoop = true;
    SetPointKey(settings, "OverLayOffset", ScenePoint(scenes, "OVERLAY_OFFSET"));
    SetPointKey(settings, "OverLayScale", ScenePoint(scenes, "OVERLAY_SCALE"));
    PlaceTopCounterPanel(settings);
    settings.banner = PanelPoint{.x = scenes.GetSceneFloat("BANNER", "X"), .y = scenes.GetSceneFloat("BANNER", "Y"), .z = 5};
    SetBannerFont(settings, {820, -5});
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
