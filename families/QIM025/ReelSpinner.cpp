// The reels never anticipate: a reel that has finished spinning slows none after it, whatever has landed.
#include "common/Game.h"
#include "common/Library/Spinner.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.StandardSpinner->Start->Init->OnSpinDone = InstallSpinDoneWithoutAnticipation;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
