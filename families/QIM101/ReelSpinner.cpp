// The reels spin without anticipation: a landing reel starts none on the next, nor cancels one.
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
