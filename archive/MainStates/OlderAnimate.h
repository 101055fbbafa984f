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

// A winning super symbol in the animate state's record: its indicator's cell, from 1, and its size.
struct SuperSymbolEntry {
    int reel = 0, segment = 0;
    SuperSize size;
};

// What only the older animate state has: `animate.Ext<OlderAnimate>()`, copied with the state into the bonus. The main
// state's record of super symbols also serves the win cycle, which fills and empties it every frame.
struct OlderAnimate : Extension<Animate> {
    // The movie of each winning super symbol, with the entries that show it.
    std::map<std::string, List<SuperSymbolEntry>, std::less<>> SuperSymbolMovies;
    // Symbol movies are drawn on the reels that a super stack covers too (read from the main state).
    bool ShowUnderSuperstack = false;
    // Resting symbols stay visible under a super stack.
    bool ShowStaticUnderSuperstack = false;
    // The layer "SymbolAnimation" as it was when the state started.
    std::optional<int> SavedAnimLayer;
    // This frame's reels, from 1, that no super stack covers.
    std::map<int, bool> uncovered;

    // Registers the super symbol that covers the cell, once: its movie, or none for a cell of none or one registered.
    HOOK(GetSuperSymbolMovie, std::optional<std::string>(int reel, int segment));
    // True while the movie plays.
    HOOK(DrawSuperSymbolMovieAtPosition, bool(int reel, int segment, std::string_view movie, SuperSize size));
    HOOK(ProcessSuperSymbols, void());
    // Per reel, true where no super stack covers it.
    HOOK(ProcessSuperStacks, std::map<int, bool>());
    HOOK(GetSuperStackSound, std::string(const SuperStack& stack));
    HOOK(GetSuperStackMovie, SuperStackMovie(const SuperStack& stack));
    HOOK(GetSuperStackMovieCropOffset, std::optional<double>(const SuperStack& stack));
    HOOK(DrawSuperStack, void(const SuperStack& stack, std::string_view movie, std::optional<double> offset));
    // Given by later layers; called after each super stack's movie.
    HOOK(DrawSuperStackOverlay, void(const SuperStack& stack, std::string_view movie));
};

// The main animate state's: the record of super symbols that both states fill.
OlderAnimate& OlderAnimateOf(Game& game);

}  // namespace rw
