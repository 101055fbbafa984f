/*
 * Opens the presentation of an act's win: computes it, starts the roll-up, books it to the meters
 * and shows the first award. Start runs StartWinPresentation and then ShowFirstAward, and that
 * order matters because the first clears allAwardsShown and the second sets it again when there is
 * no award. The win cycle state receives the total, while the current stage's record holds the
 * meters and the position among the awards. The steps that a layer may replace are called through
 * the object.
 */
#include "common/MainUtility/MainGotoWinCycle.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/ReelSpinSound.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {

void AddWinToMeters(Game& game, const Money& win) {
    StageUtility& utility = game.Utility();
    const Tree& lyt = game.LYT;
    // Read as the return from the bonus reads it: a value that is not "TRUE" holds no credits back, which that return
    // would never roll up.
    const bool postRollUp = lyt.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
    // On the return from a bonus the meter is set to the bonus total, not raised by the win: with
    // 200 on it and a total of 1500 it shows 1500. The credits below still go by the win itself.
    if (game.MainUtility->returnFromBonus && postRollUp)
        utility.winMeter = game.BonusUtility->totalBonusWin;
    else
        utility.winMeter += win;
    AddWinToCredits(game, win);
}

void AddWinToCredits(Game& game, const Money& win) {
    StageUtility& utility = game.Utility();
    const Tree& lyt = game.LYT;
    const bool preRollUp = lyt.Is("PRESENTATION.PRE_ROLL_UP", "TRUE"), postRollUp = lyt.Is("PRESENTATION.POST_ROLL_UP", "TRUE");
    // In the bonus the running total always grows, while the credits wait if POST_ROLL_UP is
    // "TRUE". Elsewhere they wait only when the act leads to "Bonus", POST_ROLL_UP is "TRUE" and
    // PRE_ROLL_UP is not.
    if (game.InBonus()) {
        utility.totalBonusWin += win;
        if (!postRollUp) utility.credits += win;
    } else if (!(game.CurrentAct().nextStageKey == "Bonus" && !preRollUp && postRollUp)) {
        utility.credits += win;
    }
}

void ShowFirstAward(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (utility.HasPaylines()) game.Stage->SetPaylineDepth(game.Layer("Payline"));
    // GetFirstAward also puts CurrentAward and CurrentLine back to 1, even when the act has no
    // award.
    if (const Award* const first = self.GetFirstAward()) {
        const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
        // Without a win cycle state or a colour lookup the text gets the default tint.
        const Tint color = winCycle && winCycle->GetAwardColor ? winCycle->GetAwardColor(*first) : Tint();
        game.SystemText->Update->ShowWin(*first, 1, color);
    } else {
        utility.allAwardsShown = true;
    }
    // The roll-up ducks the music itself, so the end of the spin leaves it ducked.
    const std::string ducking = Cat("SOUND.UNDERSCORE_DUCKING_", game.InBonus() ? "BONUS" : "BASE", "_ROLLUP");
    // An unset layout value counts as 1, which means no ducking; 0.4, for example, sets the flag.
    if (game.LYT.Number(ducking, 1) < 1) game.ReelSpinSound->GoingToWinCycle = true;
}

namespace {

Money StartWinPresentation(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const Money win = self.ComputeWin();
    game.RollupPlayer->Start(win, utility.GetBet());
    self.AddToMeters(win);
    utility.allAwardsShown = false;
    return win;
}

void AddToMeters(GoToWinCycle& self, const Money& win) {
    AddWinToMeters(self.game, win);
}

void Start(GoToWinCycle& self) {
    const Money win = StartWinPresentation(self);
    const Ref<WinCycle> winCycle = self.game.StageState(&StageStates::winCycle);
    // Cleared first, so that an act without a win does not keep the total of an earlier one.
    if (winCycle) winCycle->totalWin = 0;
    if (win > 0) {
        self.ShowTotalWin(win);
        if (winCycle) winCycle->totalWin = win;
    }
    ShowFirstAward(self);
}

void ShowTotalWin(GoToWinCycle& self, const Money& win) {
    self.game.SystemText->Update->ShowTotalWin(win);
}

Money ComputeWin(GoToWinCycle& self) {
    // The main stage's parser serves the bonus as well.
    return self.game.MainUtility->parseAwards->ComputeWin();
}

// The result points into the current act's awards, which count from 1, and is null when there are
// none.
Award* GetFirstAward(GoToWinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CurrentAward = utility.CurrentLine = 1;
    return game.CurrentAct().awards.Find(1);
}

void Load(Game& game) {
    const Ref<GoToWinCycle> goToWinCycle = game.Make<GoToWinCycle>();
    goToWinCycle->exec = Start;
    goToWinCycle->ComputeWin = ComputeWin;
    goToWinCycle->GetFirstAward = GetFirstAward;
    goToWinCycle->AddToMeters = AddToMeters;
    goToWinCycle->ShowTotalWin = ShowTotalWin;
    game.MainUtility->GoToWinCycle = goToWinCycle;
}

const Module module{"MainUtility/MainGotoWinCycle", Load};

}  // namespace
}  // namespace rw
