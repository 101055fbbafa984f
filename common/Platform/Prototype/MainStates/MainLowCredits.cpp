// No low-credits pop-up on the development platform: a bet that the credits do not cover leaves the game in idle, and the
// player puts coins in with R.
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.NOT_ENOUGH_CASH = false;
    game.NotEnoughCash = [](Game&) {};
}

const Module module{"Platform/Prototype/MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
