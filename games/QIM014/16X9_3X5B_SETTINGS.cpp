// The bonus stage's record: QIM010's, from the reduced 16:9 template at full size, with the bonus bezel as the game's one
// background.
#include "games/QIM010/StageSettings.h"

namespace rw {
namespace {

constexpr StageGeometry BonusStage{.stage = "Bonus",
                                   .tags = "BONUS",
                                   .main = false,
                                   .templateGeometry = Geometry::k16x9_4x5B,
                                   .bezel = "BONUS_BEZEL",
                                   .gameWideBackground = true};

void Load(Game& game) {
    LoadStageSettings(game, BonusStage);
}

const Module module{"16X9_3X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
