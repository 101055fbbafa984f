// The bonus root: the free spins' landing sounds play on all five reels, and the super symbols above the window are drawn
// by the main stage's step.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"

namespace rw {
namespace {

void Load(Game& game) {
    QIM186Of(*game.BonusUtility).numActiveReels = 5;
    game.Load("BonusUtility/BonusDrawAboveSymbols");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
