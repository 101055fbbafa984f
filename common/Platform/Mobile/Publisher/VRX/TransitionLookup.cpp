// Out of the bonus the total is measured against the tournament's bet in a tournament.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = TournamentEndScreen;
}

const Module module{"Platform/Mobile/Publisher/VRX/TransitionLookup", Load};

}  // namespace
}  // namespace rw
