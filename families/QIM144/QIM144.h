#pragma once

#include <string>

#include "common/Library/Banners.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

// Family QIM144: win banners whose count takes the winning symbol's font, a loop sound for royal wins, and fixed transitions.
namespace rw {

// What the family adds to each stage's utility.
struct RoyalLoop : Extension<StageUtility> {
    // Some cell that the award animation prepared shows a "Royal" symbol: the win cycle loops "LP1Loop".
    bool playRoyalLoopSound = false;
};
RoyalLoop& RoyalLoopOf(StageUtility& utility);

// The banner manager's members before the family wrapped them, and the font the count's font is named from:
// `banners.Ext<CommonBanners>()`.
struct CommonBanners {
    std::remove_const_t<BodyOf<&BannerManager::SetWinBanner>> common_SetWinBanner;
    std::string common_BannerFont = "BannerFont";
};

// The award parsing's members before the family wrapped them: `parseAwards.Ext<CommonParseAwards>()`.
struct CommonParseAwards {
    std::remove_const_t<BodyOf<&ParseAwards::HandleAnimate>> common_HandleAnimate;
    std::remove_const_t<BodyOf<&ParseAwards::PrepMovie>> common_PrepMovie;
};

}  // namespace rw
