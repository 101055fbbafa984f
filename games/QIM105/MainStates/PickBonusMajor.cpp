// The major pick always reveals through the picked cell's movie, whatever outro the layout names; the chain is made anew
// so that the pick loop leads to that outro, and the outro to the intro into the bonus.
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    PBMajor& major = PBMajorOf(game);
    major.outroType = "movie";
    major.getOutroBranch();
    ChainPickIntoBonus(game);
}

const Module module{"MainStates/PickBonusMajor", Load};

}  // namespace
}  // namespace rw
