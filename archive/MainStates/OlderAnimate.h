#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

namespace rw {

// What only the older animate state has: `animate.Ext<OlderAnimate>()`, copied with the state into the bonus. Its super
// symbols are `animate.Ext<SuperAnimate>()` and its super stacks `animate.Ext<SuperStackAnimate>()`, as the packs'.
struct OlderAnimate : Extension<Animate> {
    // The layer "SymbolAnimation" as it was when the state started.
    Maybe<int> SavedAnimLayer;
    // This frame's reels, from 1, that no super stack covers.
    std::map<int, bool> uncovered;
};

}  // namespace rw
