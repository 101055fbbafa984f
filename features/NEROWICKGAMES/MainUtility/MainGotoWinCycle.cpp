// Into the win cycle: the roll-up and the meters as ever, but the total win waits for the end of the roll-up.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

void Start(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, utility.GetBet());
    self.AddToMeters(win);
    utility.allAwardsShown = false;
    WinCycle& winCycle = *game.StageState(&StageStates::winCycle);
    winCycle.totalWin = win > 0 ? win : Money();
    if (const host::Award* const first = self.GetFirstAward())
        game.SystemText->Update->ShowWin(*first, 1, winCycle.GetAwardColor ? winCycle.GetAwardColor(*first) : Tint());
    else
        utility.allAwardsShown = true;
    const std::string ducking = Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", "_ROLLUP");
    if (game.LYT.Number(ducking, 1) < 1) game.ReelSpinSound->GoingToWinCycle = true;
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->exec = Start;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
