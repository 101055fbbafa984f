// The main stage's record; the bonus stage keeps the template's reduced strip start and a divider of seven eighths.
#include "games/QIM046/QIM046.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeStageSettings(game, "_MAIN");
    settings.Keys.Set("bonusDividerWidth", 10.0 * 7 / 8);
}

const Module module{"16X9_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
