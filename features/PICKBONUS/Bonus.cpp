// The bonus stage's finish-act step starts transitions as the main stage's does, so that a pick in the bonus is entered too.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.BonusUtility && game.BonusUtility->finishAct)
        game.BonusUtility->finishAct->HandleTransition = game.MainUtility->finishAct->HandleTransition;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
