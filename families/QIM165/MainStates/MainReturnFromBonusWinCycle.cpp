// The main reels that transformed before the free games keep their lower segments hidden after the bonus's win cycle.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->OnStateEnd.Wrap(KeepStacksHiddenOnEnd);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
