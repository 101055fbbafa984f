// The base record made anew for the reels' four rows, so that movies draw at the scales of their source size and not at the
// layout's scale that the five-by-four template gives them: the layout's art sizes, the free spins' bezel over a wider source,
// rows that touch and transitions 124 up. The calculation also keeps the win box's scales, which equal the symbol scales.
#include "common/Library/LayoutArtSources.h"
#include "common/Library/Settings.h"
#include "common/Library/StageBackgrounds.h"

namespace rw {
namespace {

void WithWinboxScales(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                      std::optional<std::string_view> stageName) {
    self.Keys.Set("horizontalWinboxScale", self.symbolWidth / self.symbolImageWidth);
    self.Keys.Set("verticalWinboxScale", self.symbolHeight / self.symbolImageHeight);
    previous(self, reels, stageName);
}

void Load(Game& game) {
    Settings& settings = MakeSettings(game, Geometry::k16x10_3x5);
    ReadSymbolSources(settings, LayoutScenes(game), "IMGSOURCE.STATIC", "IMGSOURCE.ANIMATION", true);
    BezelBackgrounds(settings, "BONUS_BEZEL");
    SetBackgroundSources(settings, {1536, 768});
    settings.dividerHeight = 0;
    settings.transitionOffset = {.x = 0, .y = -124};
    settings.symbolOffsets.clear();
    settings.CalculateSettings.Wrap(WithWinboxScales);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
