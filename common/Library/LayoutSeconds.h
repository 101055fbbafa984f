#pragma once

#include <string_view>

namespace rw {

// Refuses, naming the layout key, a time that the presentation waits out which is no number, below 0, or longer than an
// hour: a state held that long never ends for the player. The seconds otherwise.
double CheckLayoutSeconds(double seconds, std::string_view key);

}  // namespace rw
