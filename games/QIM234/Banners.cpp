// The game's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "host/Host.h"

namespace rw {
namespace {

// On a phone every banner starts disabled; the win banners show only when a win asks for them.
void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    // Asked of the host: the platform layer that records it loads later.
    const bool on = Require(game.host.control, "the host's control").GetRuntimePlatform() != "SMARTPHONE";
    banners.MainBanners = {{"LogoBanner", on},      {"3InitiatesBanner", on}, {"Banner03", on},        {"Banner04", on},
                           {"Banner05", on},        {"Banner06", on},         {"Banner07", on},        {"FGAwardedBanner", false},
                           {"HP1WinBanner", false}, {"HP2WinBanner", false},  {"HP3WinBanner", false}, {"HP4WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner", on},      {"FGBanner", on},        {"Banner03", on},       {"Banner04", on},
                            {"Banner05", on},        {"Banner06", on},        {"Banner07", on},       {"HP1WinBanner", false},
                            {"HP2WinBanner", false}, {"HP3WinBanner", false}, {"HP4WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
