// On phones and tablets the credit meter keeps its own count: the host's credit sync leaves it as it is.
#include "common/Game.h"

namespace rw {
namespace {

void KeepOwnCount(Game&, const Money&) {}

void Load(Game& game) {
    game.ON_CREDITS_SYNC = KeepOwnCount;
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
