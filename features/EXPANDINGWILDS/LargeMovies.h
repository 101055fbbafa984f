#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

// The large-movie modules: where an expansion covered cells, the animate and win-cycle states play one movie over all of
// them, named after the expansion's movie, at the expansion's anchor, in place of a movie in each cell.
namespace rw {

// For a covered cell: the large movie at the anchor ("<expansion movie><suffix>", where the symbols' surface has it), and
// an empty name elsewhere under it; nothing for a cell that the stage's last expansion did not cover.
std::optional<std::string> LargeMovieAt(Game& game, int reel, int segment, std::string_view suffix);

void UseLargeAnimateMovie(Animate& animate);
void UseLargeWinCycleMovie(WinCycle& winCycle);

}  // namespace rw
