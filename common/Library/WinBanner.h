#pragma once

namespace rw {

struct BannerManager;

// The end of every win-banner rule: the stage's banner named after `WIN_BANNER_TYPE` and "WinBanner" comes up frozen and
// leaves the rotation once the banners move on; where the list has none, the quantity is cleared and a disabled banner
// still up gives way to the logo.
void ShowWinBannerOrLogo(BannerManager& banners);

// Lets a held banner go and moves off a disabled one to the next enabled, in one pass of the list at most: with every
// banner disabled it stops wherever that pass ends.
void ReleaseToEnabledBanner(BannerManager& banners);

}  // namespace rw
