#include "common/Library/Reel.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Reel = game.Make<Reel>();
    InstallReelMotion(*game.Reel);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
