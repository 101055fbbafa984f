// The main stage's record.
#include "games/QIM010/StageSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadStageSettings(game, MainStageGeometry);
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
