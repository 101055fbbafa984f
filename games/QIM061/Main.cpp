// The main stage shows super stacks whatever the layout says.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->stackMovies.emplace();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
