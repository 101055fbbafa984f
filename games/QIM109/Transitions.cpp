// The framework's transitions into and out of the free games, not the family's; the family's lookup stands.
#include "common/Game.h"
#include "families/QIM028/QIM028.h"

namespace rw {
namespace {

void Load(Game& game) {
    RestoreCachedTransitions(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
