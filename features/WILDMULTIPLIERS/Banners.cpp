// The multiplier banner of each stage takes part in its list, disabled, so that it shows only while a win cycle holds it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const Tree& feature = game.LYT.Find("FEATURE.WILD_MULTIPLIER");
    if (const std::optional<std::string_view> tag = feature.FindText("MAIN.MULTIPLIER_BANNER"))
        ListDisabledBanner(banners.MainBanners, *tag);
    if (const std::optional<std::string_view> tag = feature.FindText("BONUS.MULTIPLIER_BANNER"))
        ListDisabledBanner(banners.BonusBanners, *tag);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
