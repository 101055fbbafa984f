// The free games reveal through the main stage's touch-screen loop.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates["revealLoop"] = game.MainStates["revealLoop"];
}

const Module module{"Platform/Mobile/BonusStates/BonusReveal", Load};

}  // namespace
}  // namespace rw
