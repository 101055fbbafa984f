// Into the win cycle: the roll-up and the meters, but no total-win message, which waits for the end of the roll-up.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// The way back from the bonus compares the scene's raw text, so a lower-case "true" adds the win as ever.
void AddToWinMeter(Game& game, const Money& win) {
    StageUtility& utility = game.Utility();
    if (game.MainUtility->returnFromBonus && LayoutScenes(game).GetSceneString("PRESENTATION", "POST_ROLL_UP") == "TRUE")
        utility.winMeter = game.BonusUtility->totalBonusWin;
    else
        utility.winMeter += win;
}

// The framework's steps, its credits step whatever a layer makes of the meters member, and the total win left to the end
// of the roll-up.
void Start(GoToWinCycle& self) {
    Game& game = self.game;
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, game.Utility().GetBet());
    AddToWinMeter(game, win);
    AddWinToCredits(game, win);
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
