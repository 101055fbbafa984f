// The bonus stage's record: the reduced 16:9 template at full size, placed by the layout's "_BONUS" tags and the bonus bezel.
#include "common/Library/Settings.h"
#include "games/QIM014/StageSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x9_4x5B);
    LoadStageSettings(game, "BONUS");
}

const Module module{"16X9_3X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
