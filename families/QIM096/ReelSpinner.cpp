// A smart reel's stop sound is named by the reel: "BonusStop3" on reel 3, however many smart reels stopped before it.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

std::string GetSmartSound(StandardSpinner&, int reel) {
    return Cat("BonusStop", reel);
}

void Load(Game& game) {
    game.StandardSpinner->GetSmartSound = GetSmartSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
