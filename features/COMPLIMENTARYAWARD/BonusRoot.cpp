// The add-on's bonus root: its assets, and the places of its movie and meter where the game's settings give none: the movie
// over the reels, the meter above their right end with its amount inside.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

void Place(Tree& keys, std::string_view name, host::Point point) {
    if (keys.Has(Cat(name, ".x")) || keys.Has(Cat(name, ".y"))) return;
    keys.Set(Cat(name, ".x"), point.x);
    keys.Set(Cat(name, ".y"), point.y);
}

void Load(Game& game) {
    CompAwardOf(game).CompAwardAssets = {};
    Settings& settings = *game.Settings2;
    const Point& reels = settings.reelStripStart;
    Place(settings.Keys, "FeaureMovie", {reels.x, reels.y});
    const double right = settings.reel.empty() ? reels.x : settings.reel[settings.reel.size()][1].x + settings.symbolWidth;
    Place(settings.Keys, "TumbleBanner", {std::max(0.0, right - 256), std::max(0.0, reels.y - 80)});
    const host::Point banner = SettingsPoint(game, "TumbleBanner");
    Place(settings.Keys, "bannerText", {banner.x + 128, banner.y + 16});
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
