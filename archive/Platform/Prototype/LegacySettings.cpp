// The older legacy positions put the retrigger texts at the origin with no alignment of their own: the retrigger pop-up
// chooses it.
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = ActiveSettings(game);
    settings.retriggerFont = settings.retriggerLimitFont = settings.retriggerCapFont = PanelPoint{};
}

const Module module{"Platform/Prototype/LegacySettings", Load};

}  // namespace
}  // namespace rw
