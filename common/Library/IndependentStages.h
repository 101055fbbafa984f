#pragma once

#include <string_view>

#include "common/Game.h"
#include "core/List.h"

// The stages whose cells spin alone (math flag "Independent"): a game may mix them with stages of whole reels.
namespace rw {

// Whether the stage in play spins its cells alone.
bool IsIndependentStage(Game& game);
// "Main" and "Bonus", those of them that spin their cells alone.
List<std::string_view> IndependentStageNames(Game& game);

}  // namespace rw
