#pragma once

#include <string>

#include "common/Game.h"

namespace rw {

// The cabinets' credit formatter: an amount as a whole number, with no division by 100, so that 2500 cents show as "2500".
// The common MONETARY_FORMAT uses it up to 99,999; larger amounts keep its rule of whole units with commas.
std::string FormatAsWholeCredits(Game& game, const Amount& amount);

}  // namespace rw
