// A slammed animation leaves the winning colour's sound to play out.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.animate->Ext<ColorBetAnimate>().StopSlammedWinSound.Clear();
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
