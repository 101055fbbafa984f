// The family's scene-keyed record with the symbol movies at the cell scale, and without the points that the layout's
// scenes do not give: gauges, meter labels, information meter, buttons and credits summary.
#include "common/Game.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.animationsLayout = false;
    DropSceneKeyAbsentees(settings);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
