#pragma once

#include "common/Library/Settings.h"

// Family QIM041: five reels of four rows whose free spins feature the symbol that the player picks before them.
namespace rw {

// The family's changes to the five-by-four template that `Settings_Definition` holds, and its own keys: what its settings
// module states, and a bonus stage's module of the same screen states again over a record of its own.
Settings& ChangeQIM041Settings(Game& game);

}  // namespace rw
