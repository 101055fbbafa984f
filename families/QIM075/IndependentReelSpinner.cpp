// On independent reels each column sounds once, as its bottom cell lands.
#include "common/Game.h"
#include "families/QIM055/QIM055.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void Load(Game& game) {
    IndependentSpinnerOf(game).GetReelStopSound = BottomRowStopSound;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
