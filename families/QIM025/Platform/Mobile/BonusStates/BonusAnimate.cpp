// On touch builds the free spins animate as the framework does; a cell that shows the expanded wild plays its loop.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.Slot<Animate>("animate")->GetMovieForPosition = ExpandedWildMovie;
}

const Module module{"Platform/Mobile/BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
