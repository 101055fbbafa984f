// The family's start-up: the remix state between acts, and the row spinner that it hands over to.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"MainStates/MainRemix", "RemixSpinner"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
