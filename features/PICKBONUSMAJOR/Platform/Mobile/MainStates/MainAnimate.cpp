// On touch screens the end of the animate state of an act that leads into the bonus goes to the major pick, before its win
// cycle.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.animate->DeriveNextState.Wrap(IntoThePick);
}

const Module module{"Platform/Mobile/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
