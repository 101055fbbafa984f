// The family's screen with the backgrounds of both stages fitted to the bezel on every platform, as the record loads.
#include "common/Library/CalculationTrace.h"
#include "common/Library/Settings.h"
#include "families/QIM058/QIM058.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.Ext<EightSpinsBackground>().PlaceBackground.Clear();
    PlaceBackgroundFrom(settings, "GAME_BEZEL");
    settings.Ext<CalculationTrace>() = {.reelCounts = true, .cells = true, .dividerRows = true};
    game.Print("Settings loadedb");
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
