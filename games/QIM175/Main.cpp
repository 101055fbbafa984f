#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallExtendedReelSpin(game);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
