// Into the win cycle: the roll-up and the meters, but no total-win message, which waits for the end of the roll-up.
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Host.h"

namespace rw {
namespace {

// The win meter on the way back from the bonus reads the layout's text as written; the credits read the flags.
void AddToMeters(Game& game, const Money& win) {
    StageUtility& utility = game.Utility();
    const bool postRollUp = game.LYT.IsTrue("PRESENTATION.POST_ROLL_UP"), preRollUp = game.LYT.IsTrue("PRESENTATION.PRE_ROLL_UP");
    if (game.MainUtility->returnFromBonus && LayoutScenes(game).GetSceneString("PRESENTATION", "POST_ROLL_UP") == "TRUE")
        utility.winMeter = game.BonusUtility->totalBonusWin;
    else
        utility.winMeter += win;
    if (game.InBonus()) {
        utility.totalBonusWin += win;
        if (!postRollUp) utility.credits += win;
    } else if (!(game.CurrentAct().nextStageKey == "Bonus" && !preRollUp && postRollUp)) {
        utility.credits += win;
    }
}

void Start(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, utility.GetBet());
    AddToMeters(game, win);
    utility.allAwardsShown = false;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (winCycle) winCycle->totalWin = win > 0 ? win : Money();
    if (utility.HasPaylines()) game.Stage->SetPaylineDepth(game.Layer("Payline"));
    if (const Award* const first = self.GetFirstAward()) {
        const Tint color = winCycle && winCycle->GetAwardColor ? winCycle->GetAwardColor(*first) : Tint();
        game.SystemText->Update->ShowWin(*first, 1, color);
    } else {
        utility.allAwardsShown = true;
    }
    const std::string ducking = Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", "_ROLLUP");
    if (game.LYT.Number(ducking, 1) < 1) game.ReelSpinSound->GoingToWinCycle = true;
}

void Load(Game& game) {
    game.MainUtility->GoToWinCycle->exec = Start;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
