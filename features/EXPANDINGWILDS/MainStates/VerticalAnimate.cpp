// The animate state plays one large movie over a reel that an expansion covered.
#include "common/Game.h"
#include "features/EXPANDINGWILDS/LargeMovies.h"

namespace rw {
namespace {

void Load(Game& game) {
    UseLargeAnimateMovie(*game.MainStates.animate);
}

const Module module{"MainStates/VerticalAnimate", Load};

}  // namespace
}  // namespace rw
