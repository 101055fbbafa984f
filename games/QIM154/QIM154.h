#pragma once

#include <string>

namespace rw {

struct Game;

// The free spins that the intro into the bonus shows: the main act's award as it stood when the intro began, "" before.
std::string GetSpinsAwarded(Game& game);

}  // namespace rw
