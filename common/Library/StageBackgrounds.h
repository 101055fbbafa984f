#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// Both stages' backgrounds where the layout's bezel tags place them, over a source image of 1024 x 768: each stage's from the
// tag given, "GAME_BEZEL" by default.
void BezelBackgrounds(Settings& settings, std::string_view bonusTag = "GAME_BEZEL", std::string_view mainTag = "GAME_BEZEL");

// Every stage's background drawn from a source image of this size.
void SetBackgroundSources(Settings& settings, Size source);

// Each stage's background scale: its size on screen over its source image's.
StageScale PerStageScale(const Settings& settings);

}  // namespace rw
