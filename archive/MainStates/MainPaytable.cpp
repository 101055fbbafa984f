// The older pay table: a layout that gives no count of pages, or none above 0, has one page, so that BACK from the first page
// never asks for a page 0.
#include <algorithm>

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.PAYTABLE_IMAGES = std::max(1, game.PAYTABLE_IMAGES);
}

const Module module{"MainStates/MainPaytable", Load};

}  // namespace
}  // namespace rw
