// The win cycle plays one large movie over a row that an expansion covered.
#include "common/Game.h"
#include "features/EXPANDINGWILDS/LargeMovies.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseLargeWinCycleMovie(*game.MainStates.winCycle);
}

const Module module{"MainStates/HorizontalWinCycle", Load};

}  // namespace
}  // namespace rw
