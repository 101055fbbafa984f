// The pay table has seven pages, whatever the layout says.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.PAYTABLE_IMAGES = 7;
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
