#pragma once

#include <string>

#include "common/Library/Events.h"
#include "core/Routine.h"

// The split super-symbol family: what its game folders reach.
namespace rw {

// The animate state's handlers, on the events that it raises: `game.Ext<SplitSuperSymbolEvents>()`.
struct SplitSuperSymbolEvents : Extension<Game> {
    // "PlayOverLayMovieForSS" (reel, segment, movie): the movie plays over the cell beside the animate state.
    GAME_HOOK(HandlePlayOverLayMovieForSS, void(const EventArgs& event));
    // "AnimateCallForPanning": the pan clock moves on.
    GAME_HOOK(HandleAnimateCallForPanning, void(const EventArgs& event));
};

// Draws the movie over the cell, reels and segments from 1, each frame until it is done.
Routine PlayOverLayMovies(Game& game, int reel, int segment, std::string movie);

}  // namespace rw
