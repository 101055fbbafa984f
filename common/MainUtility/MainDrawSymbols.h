#pragma once

#include <optional>
#include <string>

#include "core/Functor.h"

namespace rw {

class Game;

// The resting symbols of the current stage for this frame; a layer that scales the reel area draws them at a scale.
struct DrawSymbols : Functor<DrawSymbols, void(std::optional<double> scale)> {
    using Functor::Functor;

    // The symbols above (and, where so configured, below) one reel's window.
    HOOK(DrawOversizedSymbols, void(int reel));
    // The sprite of a resting cell: its symbol's name, unless a layer draws another.
    HOOK(GetSpriteForSegment, std::string(int reel, int segment));
};

// Whether GetSpriteForSegment still has the library's body, unwatched, which names a cell by its symbol's name as the cell
// holds it: a layer's own resting drawer then draws that name as it stands rather than a copy, without the call.
bool NamesCellsBySymbol(DrawSymbols& draw);

// A super symbol covers the cell, which draws nothing of its own.
bool HiddenBySuperSymbol(Game& game, int reel, int segment);

}  // namespace rw
