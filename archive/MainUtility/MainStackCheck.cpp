// The older stack check: the library's superstacks (common/Library/SuperStacks.h) and nothing beside them. A game switches it
// on by giving a stage's utility an empty `stackMovies` list; the award parsing runs it.
#include "common/Game.h"
#include "common/Library/SuperStacks.h"
#include "core/Module.h"

namespace rw {
namespace {

void Load(Game& game) {
    GiveStackCheck(game);
}

const Module module{"MainUtility/MainStackCheck", Load};

}  // namespace
}  // namespace rw
