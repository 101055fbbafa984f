// The bonus stage's record, carrying the reduced geometry's factors, which its own cells do not take.
#include "games/QIM046/QIM046.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = MakeStageSettings(game, "_BONUS");
    settings.bonusReelStripStart.reset();
    settings.BonusStageSymbolWidth = 171.0 / 191;
    settings.BonusStageSymbolHeight = 137.0 / 154;
}

const Module module{"16X9_3X5B_SETTINGS", Load};

}  // namespace
}  // namespace rw
