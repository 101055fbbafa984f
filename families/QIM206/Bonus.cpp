// The bonus stage asks the same jackpot question as the main one.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM206/QIM206.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->Ext<QIM206Utility>().jackpotActive = JackpotActiveOf;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
