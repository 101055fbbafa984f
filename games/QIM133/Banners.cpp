// The banner lists. The bonus list holds a teaser and a scene banner for each of the first eleven scenes; the scenes move
// it on themselves, so it starts at the first teaser with the rest held back.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"NoBanner", false}};
    banners.BonusBanners = {
        {"NextBoulder"},       {"Boulder", false}, {"NextPolar", false},   {"Polar", false},   {"NextRocks", false},  {"Rocks", false},
        {"NextGrove", false},  {"Grove", false},   {"NextWinmore", false}, {"Winmore", false}, {"NextCave", false},   {"Cave", false},
        {"NextMoolah", false}, {"Moolah", false},  {"NextTown", false},    {"Town", false},    {"NextJungle", false}, {"Jungle", false},
        {"NextCash", false},   {"Cash", false},    {"NextHome", false},    {"Home", false},
    };
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
