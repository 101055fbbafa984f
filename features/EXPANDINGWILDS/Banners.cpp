// The trigger banner joins both lists, out of the rotation: the feature state shows it while the expansions play.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"

namespace rw {
namespace {

constexpr std::string_view Tag = "FGEWTriggeredBanner";

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    for (BannerList* list : {&banners.MainBanners, &banners.BonusBanners})
        if (std::ranges::none_of(*list, [](const Banner& banner) { return banner.tag == Tag; })) list->push_back({std::string(Tag), false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
