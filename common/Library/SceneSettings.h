#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// MakeSceneSettings with the background and the bezel placed by other items than "BACKGROUND" and "BEZEL".
Settings& MakeSceneSettings(Game& game, const SceneNames& names, std::string_view backgroundItem, std::string_view bezelItem);

// The scene-key style's points, alignments and layers of the backgrounds, bezel, reel texture, banner, coin prompt,
// transition texts, message areas, meters, free-game counters, retrigger pop-ups and symbol layers, read into a record that
// another template made: what MakeSceneSettings reads besides the reel geometry, the movie scales and the symbol offsets.
void ReadScenePanel(Game& game, Settings& settings, const SceneNames& names = {}, std::string_view backgroundItem = "BACKGROUND",
                    std::string_view bezelItem = "BEZEL");

// Drops the template's gauges, meter labels, information meter, buttons and credits summary, which the scene-key screens
// lack: their meters, texts and counters come from the layout.
void DropSceneKeyAbsentees(Settings& settings);

}  // namespace rw
