// Reels of 3, 4, 5, 4 and 3 rows on the five-reel screen, a pixel between rows, no background of its own and so no background
// scale, and cells placed exactly: every reel centred on the middle one by its number alone, nothing floored and no cell
// heights.
#include "common/CentredReels.h"
#include "common/Library/CalculationTrace.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

constexpr int MiddleReel = 3;

void CalculateCentredOnTheMiddleReel(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    CalculateCells(self, reels, {.lowering = {1, 0.5, 0, 0.5, 1}, .dividerRowsReel = MiddleReel, .animationScales = false});
    self.scale.reset();
}

void Load(Game& game) {
    Settings& settings = MakeCentredReelsOn3x5(game);
    settings.dividerHeight = 1;
    settings.backgroundDimensions.clear();
    settings.backgroundOffsets.reset();
    settings.CalculateSettings = CalculateCentredOnTheMiddleReel;
    settings.Ext<CalculationTrace>() = {.reelCounts = true, .dividerRows = true};
    game.Print("Settings loadedb");
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
