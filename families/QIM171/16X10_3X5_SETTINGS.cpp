// The template's 16:10 screen of five reels by three rows, with symbol art of 212 x 192, a background of 1536 pixels across,
// the family's bezel places and no meter points: the host draws the meters.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw::QIM171 {
namespace {

constexpr double ArtWidth = 212, ArtHeight = 192, BackgroundWidth = 1536;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = ArtWidth;
    settings.symbolImageHeight = settings.symbolAnimationHeight = ArtHeight;
    for (const char* stage : {"Main", "Bonus"}) settings.backgroundDimensions[stage].SrcImageWidth = BackgroundWidth;
    settings.messageArea = MessageAreas{{125, 780}, {720, 780}, {1287, 780}};
    settings.doubleUpButton = PanelPoint{118, 819};
    settings.denomButton = PanelPoint{1304, 819};
    WithoutMeterPoints(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw::QIM171
