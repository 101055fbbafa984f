#pragma once

#include "common/Library/Reel.h"

namespace rw {

// How the hidden-bonus wrapper and the older drawer hide a smart reel's bonus symbol: `reel.Ext<HiddenBonusRule>()`. By
// default only where a smart movie stands in for it, so that no hole is left; a layer that takes the movie to be there
// hides it whatever the host's movies.
struct HiddenBonusRule {
    bool onlyUnderMovie = true;
};

inline bool HidesBonusOnlyUnderMovie(Reel& reel) {
    const HiddenBonusRule* const rule = reel.FindExt<HiddenBonusRule>();
    return !rule || rule->onlyUnderMovie;
}

}  // namespace rw
