// The NEROWICK pack's main root: the shake and the reels' motion.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Precog"});
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
