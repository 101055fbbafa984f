#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// MakeSceneSettings with the background and the bezel placed by other items than "BACKGROUND" and "BEZEL".
Settings& MakeSceneSettings(Game& game, const SceneNames& names, std::string_view backgroundItem, std::string_view bezelItem);

}  // namespace rw
