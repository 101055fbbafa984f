// The left banner shows the logo until the first pick sets it.
#include "common/Game.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void Load(Game& game) {
    SuperSelectOf(*game.MainUtility).LeftBanner = "LogoBanner";
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
