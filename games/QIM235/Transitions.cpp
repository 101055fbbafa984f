// Neither way back from the free games dims the reels outside the free games' reels.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void NoDim(TransitionState&) {}

void Load(Game& game) {
    game.TransitionStates["Mathscreen"]->As<TransitionState>().OnStateUpdate = NoDim;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
