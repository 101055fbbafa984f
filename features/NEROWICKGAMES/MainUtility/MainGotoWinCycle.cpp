// Into the win cycle: the roll-up and the meters, but no total-win message, which waits for the end of the roll-up.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The framework's steps, its own meters step whatever a layer makes of that member, and the total win left to the end of
// the roll-up.
void Start(GoToWinCycle& self) {
    Game& game = self.game;
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, game.Utility().GetBet());
    AddWinToMeters(game, win);
    game.Utility().allAwardsShown = false;
    if (const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle)) winCycle->totalWin = win > 0 ? win : Money();
    ShowFirstAward(self);
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->exec = Start;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
