#pragma once

#include <optional>
#include <string>

#include "common/MainStates/WinCycle.h"

// Family QIM086: four rows of five reels, a bezel for each stage, and win-cycle movies chosen by the symbol's basic type.
namespace rw {

// The movie of a winning cell, every look-up on the current stage's own assets: a symbol of the bonus symbol's basic type
// (its variants too) plays "<name>Loop", else its second choice; any other, or one without either, plays "<name>" when the
// settings loop their animations, "<name>Loop" when the state asks for loop movies, and otherwise its win-cycle movie.
// With `winCycleMovies` the second choice and the win-cycle movie are "<name>WinCycle", the latter falling back to
// "<name>"; without, both are "<name>". None where the stage lacks the movie chosen. No small win goes without.
std::optional<std::string> StageMovieForCell(WinCycle& self, int reel, int segment, bool winCycleMovies);

}  // namespace rw
