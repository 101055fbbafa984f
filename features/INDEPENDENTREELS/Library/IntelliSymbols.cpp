// Smart sounds on independent reels: independent reel order decides which cells are smart.
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

void Load(Game& game) {
    GiveIndependentRule(*game.IntelliSymbols);
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
