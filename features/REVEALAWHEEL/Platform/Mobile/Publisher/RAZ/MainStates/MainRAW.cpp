// The real-money publisher RAZ shows the reveal's credits in its money format.
#include "features/REVEALAWHEEL/RevealAWheel.h"

namespace rw {
namespace {

std::string GetCredits(RevealAWheel& self, int wheel) {
    return self.game.MONETARY_FORMAT(self.RAW[wheel].multiplier * self.Bet, false);
}

void Patch(RevealAWheel& state) {
    state.GetCredits = GetCredits;
}

void Load(Game& game) {
    PatchRevealAWheel(game, Patch);
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainRAW", Load};

}  // namespace
}  // namespace rw
