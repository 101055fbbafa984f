// A game of the older base with super stacks in its main stage: an empty list of stack records switches the stack check on.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "core/Module.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->stackMovies.emplace();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
