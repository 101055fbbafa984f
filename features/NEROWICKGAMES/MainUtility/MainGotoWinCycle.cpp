// Into the win cycle: the roll-up and the meters as ever, but the total win waits for the end of the roll-up.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The roll-up's "RollupPlayerSlam" handler shows it.
void NoTotalWinYet(GoToWinCycle&, const Money&) {}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->ShowTotalWin = NoTotalWinYet;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
