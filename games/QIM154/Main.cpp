// The main stage always looks for super stacks, whatever the layout's switch for it says; the bonus stage follows the switch.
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
