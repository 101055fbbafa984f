#pragma once

#include <string_view>

#include "common/Game.h"
#include "common/Library/Settings.h"

// QIM010's two settings modules, which QIM014's share: the 16:9 five-by-four template on the 16:10 screen with three rows,
// one record for each stage, each of its stage's layout tags alone.
namespace rw {

// What tells the records apart.
struct StageGeometry {
    std::string_view stage;
    // Ends the layout tags: "SYMBOL_MAIN", "REELS_TOP_LEFT_BONUS".
    std::string_view tags;
    bool main;
    Geometry templateGeometry = Geometry::k16x9_4x5;
    // The bezel's layout tag. A game-wide background has its place as one point and its scale as one pair; otherwise both
    // are the record's stage's entries.
    std::string_view bezel = "GAME_BEZEL";
    bool gameWideBackground = false;
};

inline constexpr StageGeometry MainStageGeometry{"Main", "MAIN", true}, BonusStageGeometry{"Bonus", "BONUS", false};

void LoadStageSettings(Game& game, const StageGeometry& geometry);

}  // namespace rw
