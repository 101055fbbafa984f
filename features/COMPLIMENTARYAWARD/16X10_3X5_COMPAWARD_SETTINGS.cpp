// The common five-by-three template with the places that the award's movie and meter are drawn at, for a game whose own
// settings do not give them: the movie over the reels, the meter above their right end with its amount inside.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void PlaceAward(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                std::optional<std::string_view> stageName) {
    previous(self, reels, stageName);
    const Point& start = self.reelStripStart;
    SetPointKey(self, "FeaureMovie", start);
    const double right = self.reel.empty() ? start.x : self.reel[self.reel.size()][1].x + self.symbolWidth;
    const Point meter{std::max(0.0, right - 256), std::max(0.0, start.y - 80)};
    SetPointKey(self, "TumbleBanner", meter);
    SetPointKey(self, "bannerText", {meter.x + 128, meter.y + 16});
}

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x10_3x5).CalculateSettings.Wrap(PlaceAward);
}

const Module module{"16X10_3X5_COMPAWARD_SETTINGS", Load};

}  // namespace
}  // namespace rw
