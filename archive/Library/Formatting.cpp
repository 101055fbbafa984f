// The older money texts are the framework's, without the compact credits format.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.GL_CREDITS_FORMAT.Clear();
}

const Module module{"Library/Formatting", Load};

}  // namespace
}  // namespace rw
