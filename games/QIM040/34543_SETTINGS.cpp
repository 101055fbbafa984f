// The framework's reels of 3, 4, 5, 4 and 3 cells on the five-by-three template, as the template's centred reels have them.
#include "common/CentredReels.h"
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    MakeCentredReelsOn3x5(game);
}

const Module module{"34543_SETTINGS", Load};

}  // namespace
}  // namespace rw
