// The white awards are the main stage's alone: the bonus copy of the win cycle, made after the main modules ran, takes back
// the colours that stood before them.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM153/QIM153.h"

namespace rw::QIM153 {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.GetAwardColor = winCycle.Ext<EarlierAwardColor>().body;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM153
