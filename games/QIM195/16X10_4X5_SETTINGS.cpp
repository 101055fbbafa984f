// The four-by-five template on reels of 3, 4, 5, 4 and 3 rows, centred on the middle reel on a floored row step, with art
// of 224 x 128 and movies at scale 1; the panel set lower, the intro at the origin and the retrigger pop-ups 80 up.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = 224, settings.symbolImageHeight = 128;
    CentreReelsOf(settings);
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
