// The bonus root's additions: the bonus animate and spin states loaded, and the members that the host's components keep.
#include "common/StageUtility.h"
#include "families/QIM050/QIM050.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusAnimate");
    game.Load("BonusStates/BonusSpin");
    QIM050Bonus& bonus = game.BonusUtility->Ext<QIM050Bonus>();
    bonus.WildMatrix = {};
    bonus.skipWinCycle = false;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
