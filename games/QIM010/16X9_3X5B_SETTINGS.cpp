// The bonus stage's record.
#include "games/QIM010/StageSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadStageSettings(game, BonusStageGeometry);
}

const Module module{"16X9_3X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
