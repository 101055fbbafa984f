// A slam ends the roll-up and nothing else: the pistons and their multiplier stay up until the act ends.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->finishAct->HandleUserSlam = SlamAndFinish;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
