// The common five-by-three template with each stage's background on a bezel of its own, touching rows, the meters in a row
// under the reels with the free-spin counters at the top, and the banner higher up.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    ScaleMoviesAsSymbols(settings);
    MeasureBackground(settings, "Main", "MAIN_BEZEL");
    MeasureBackground(settings, "Bonus", "BONUS_BEZEL");
    settings.backgroundX = 0;
    settings.backgroundY = -40;
    settings.dividerHeight = 0;
    PlaceTopCounterPanel(settings);
    settings.banner = PanelPoint{.x = 80, .y = -20, .z = 5};
    SetBannerFont(settings, {620, -5});
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
