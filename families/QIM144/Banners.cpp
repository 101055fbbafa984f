// The family's banner lists, in cycling order: the feature announcements rotate; the free games awarded banner and the three
// symbols' win banners are out of the rotation until a win holds one.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3BO1AwardsFG"},        {"UpgradeToDouble"},
                           {"UpgradeToWild"},       {"WD1CountsAs2"},        {"DHP1CountsAs2"},
                           {"DHP2CountsAs2"},       {"DHP3CountsAs2"},       {"FGAwardedBanner", false},
                           {"HP1WinBanner", false}, {"HP2WinBanner", false}, {"HP3WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},          {"FGFreeGamesBonus"},    {"FGUpgradeToDouble"},  {"FGUpgradeToWild"},
                            {"FGWD1CountsAs2"},      {"FGDHP1CountsAs2"},     {"FGDHP2CountsAs2"},    {"FGDHP3CountsAs2"},
                            {"HP1WinBanner", false}, {"HP2WinBanner", false}, {"HP3WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
