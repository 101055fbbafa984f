// The five-by-three template with symbol art of 212 x 192, backgrounds from wider sources and the free spins' on their own
// bezel, rows that touch, symbol movies centred on their cell's corner, transitions at the origin and the meters in their
// feature places.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 212;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    BezelBackgrounds(settings, "BONUS_BEZEL");
    SetBackgroundSources(settings, {1536, 768});
    settings.dividerHeight = 0;
    settings.symbolAnimationOffset = HalfCellBack(LayoutScenes(game));
    settings.transitionOffset = {.x = 0, .y = 0};
    settings.FeatureIndicators = -1;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
