#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"

namespace rw {

// What only the older animate state has: `animate.Ext<OlderAnimate>()`, copied with the state into the bonus. The main
// state's record of super symbols also serves the win cycle, which fills and empties it every frame. Its super stacks are
// `animate.Ext<SuperStackAnimate>()`, as the stacks pack's.
struct OlderAnimate : Extension<Animate> {
    // The movie of each winning super symbol, with the entries that show it.
    std::map<std::string, List<SuperMovieEntry>, std::less<>> SuperSymbolMovies;
    // The layer "SymbolAnimation" as it was when the state started.
    std::optional<int> SavedAnimLayer;
    // This frame's reels, from 1, that no super stack covers.
    std::map<int, bool> uncovered;

    // Registers the super symbol that covers the cell, once: its movie, or none for a cell of none or one registered.
    HOOK(GetSuperSymbolMovie, std::optional<std::string>(int reel, int segment));
    // True while the movie plays.
    HOOK(DrawSuperSymbolMovieAtPosition, bool(int reel, int segment, std::string_view movie, SuperSize size));
    HOOK(ProcessSuperSymbols, void());
};

// The main animate state's: the record of super symbols that both states fill.
OlderAnimate& OlderAnimateOf(Game& game);

}  // namespace rw
