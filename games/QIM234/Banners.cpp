#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

// On a phone every banner starts disabled; the win banners show only when a win asks for them.
void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const bool on = game.PLATFORM != "SMARTPHONE";
    banners.MainBanners = {{"LogoBanner", on},         {"3InitiatesBanner", on}, {"Banner03", on},          {"Banner04", on},
                           {"Banner05", on},           {"Banner06", on},         {"Banner07", on},          {"FGAwardedBanner", false},
                           {"HP1WinBanner", false},    {"HP2WinBanner", false},  {"HP3WinBanner", false},   {"HP4WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner", on},      {"FGBanner", on},         {"Banner03", on},       {"Banner04", on},
                            {"Banner05", on},        {"Banner06", on},         {"Banner07", on},       {"HP1WinBanner", false},
                            {"HP2WinBanner", false}, {"HP3WinBanner", false},  {"HP4WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
