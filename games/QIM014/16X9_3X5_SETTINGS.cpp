// The main stage's record: the 16:9 template placed by the layout's "_MAIN" tags and the main bezel.
#include "common/Library/Settings.h"
#include "games/QIM014/StageSettings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeSettings(game, Geometry::k16x9_4x5);
    LoadStageSettings(game, "MAIN");
    game.Settings_Definition->Keys.Set("bonusDividerWidth", 10.0 * 7 / 8);
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
