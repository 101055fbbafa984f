// The win cycle plays one large movie over a reel that an expansion covered.
#include "common/Game.h"
#include "features/EXPANDINGWILDS/LargeMovies.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseLargeWinCycleMovie(*game.MainStates.winCycle);
}

const Module module{"MainStates/VerticalWinCycle", Load};

}  // namespace
}  // namespace rw
