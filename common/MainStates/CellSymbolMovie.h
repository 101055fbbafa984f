#pragma once

#include <optional>
#include <string>

namespace rw {

struct Game;
struct Surface;

// The movie named after the symbol that the cell shows, where `surface` has it; none for a cell off the grid. The animate
// state asks the symbol drawing surface; a layer may ask the stage.
std::optional<std::string> CellSymbolMovie(Game& game, Surface& surface, int reel, int segment);

}  // namespace rw
