#pragma once

#include <string_view>

#include "common/Game.h"

// QIM010's two settings modules: the 16:9 five-by-four template on the 16:10 screen with three rows, one record for each
// stage, each of its stage's layout tags and background alone.
namespace rw {

// What tells the two records apart.
struct StageGeometry {
    std::string_view stage;
    // Ends the layout tags: "SYMBOL_MAIN", "REELS_TOP_LEFT_BONUS".
    std::string_view tags;
    bool main;
};

inline constexpr StageGeometry MainStageGeometry{"Main", "MAIN", true}, BonusStageGeometry{"Bonus", "BONUS", false};

void LoadStageSettings(Game& game, const StageGeometry& geometry);

}  // namespace rw
