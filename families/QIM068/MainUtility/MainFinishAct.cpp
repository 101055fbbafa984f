// A spin started from the win cycle starts with the pan clock empty; one started from idle leaves it full.
#include "common/MainUtility/MainFinishAct.h"

#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

std::string CallNewBet(FinishAct& self) {
    Game& game = self.game;
    PanClockOf(game).panDelta = 0;
    return (*game.Utility().newBet)();
}

void Load(Game& game) {
    game.MainUtility->finishAct->CallNewBet = CallNewBet;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
