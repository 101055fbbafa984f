// The main stage's record: QIM010's, with the main bezel as the game's one background.
#include "games/QIM010/StageSettings.h"

namespace rw {
namespace {

constexpr StageGeometry MainStage{.stage = "Main", .tags = "MAIN", .main = true, .bezel = "MAIN_BEZEL", .gameWideBackground = true};

void Load(Game& game) {
    LoadStageSettings(game, MainStage);
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
