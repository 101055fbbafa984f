// The reel library on independent reels: a symbol is addressed by its independent reel and the segment within it, drawn at
// its display cell and clipped to that cell alone. A stage of whole reels keeps the library as it was.
#include "common/Library/IndependentSpinner.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallIndependentReel(*game.Reel);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
