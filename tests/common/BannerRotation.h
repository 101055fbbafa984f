#pragma once

#include <string>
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

// The main rotation once the host has set the bet level.
inline std::vector<std::string> BannerRotationAtBetLevel(Game& game, int level) {
    host::OnBetLevelChange(game, level);
    return BannerRotation(*game.BannerManager);
}

}  // namespace rw::test
