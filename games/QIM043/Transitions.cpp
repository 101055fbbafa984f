// The family's intro without its spins-awarded text: its movie and its sound alone.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr int AwardedSpinsText = 3;

void Load(Game& game) {
    game.TransitionStates.Slot<TransitionState>("TransitionIntro")->Components.Remove(AwardedSpinsText);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
