#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/MainStates/WinCycle.h"

namespace rw {

// The plain-movie rule of the families whose win cycles play a symbol's own movie where the framework plays
// "<name>WinCycle": with looping animations "<name>"; else the bonus symbol's "<name>Loop" when the stage has it, or
// "<name><bonusSecond>"; else "<name>Loop" when the state asks for loop movies, or "<name>". None where the current stage
// lacks the movie chosen. No win is too small for it.
std::optional<std::string> PlainWinMovie(WinCycle& self, int symbol, std::string_view bonusSecond);

}  // namespace rw
