// The four-by-five template on the family's reels of 3, 4, 5, 4 and 3 rows centred on the middle row, with art and movies
// of 224 x 128 that need no layout scale of their own.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 224;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 128;
    settings.animationsLayout = false;
    CentreColumnsOnTheMiddleRow(game, settings);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
