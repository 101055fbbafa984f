// Every landing cell sounds its reel's stop, whichever segment it is, whatever rule a layer below gave the spinner.
#include "common/Game.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void Load(Game& game) {
    IndependentSpinnerOf(game).GetReelStopSound = ReelStopOfReel;
}

const Module module{"IndependentReelSpinner", Load};

}  // namespace
}  // namespace rw
