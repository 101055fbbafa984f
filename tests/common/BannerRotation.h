#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "host/Entry.h"

namespace rw::test {

// The tags of the current stage's enabled banners, in list order: what the banner strip cycles through.
inline std::vector<std::string> BannerRotation(BannerManager& banners) {
    std::vector<std::string> tags;
    for (const Banner& banner : banners.Current())
        if (banner.enabled) tags.push_back(banner.tag);
    return tags;
}

// A banner list entry by entry, as its tag and whether it is enabled.
using BannerEntries = std::vector<std::pair<std::string, bool>>;
inline BannerEntries EntriesOf(const BannerList& list) {
    BannerEntries entries;
    for (const Banner& banner : list) entries.emplace_back(banner.tag, banner.enabled);
    return entries;
}

// The main rotation once the host has set the bet level.
inline std::vector<std::string> BannerRotationAtBetLevel(Game& game, int level) {
    host::OnBetLevelChange(game, level);
    return BannerRotation(*game.BannerManager);
}

}  // namespace rw::test
