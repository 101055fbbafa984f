// Each stage's multiplier banner joins that stage's list, out of the rotation: the win cycle shows it while it holds the sum.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const Tree& feature = game.LYT.Find("FEATURE.WILD_MULTIPLIER");
    for (auto [stage, list] : {std::pair{"MAIN", &banners.MainBanners}, std::pair{"BONUS", &banners.BonusBanners}}) {
        const std::optional<std::string_view> tag = feature.At(stage).FindText("MULTIPLIER_BANNER");
        if (tag && std::ranges::none_of(*list, [&](const Banner& banner) { return banner.tag == *tag; }))
            list->push_back({std::string(*tag), false});
    }
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
