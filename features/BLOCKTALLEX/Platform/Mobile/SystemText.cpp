// The touch screens' message areas in the block bonus: the spin counter on the left, no line or total messages while it
// plays, and the bonus total's variables on the return.
#include "common/SystemText.h"

#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// Four hooks are set on SystemTextUpdate: the line and total messages are wrapped and fall through
// to the earlier behaviour outside the "Bonus" stage, while the spin counter and the return
// messages are replaced outright. Figures reach the screen by way of stage variables, which are
// set in the same call as the text. The "left" area is shared, so the line hook clears it even
// when it then shows nothing, and the return clears it of the last counter.
void LinesOutsideTheBonus(Previous<&SystemTextUpdate::ShowLines> previous, SystemTextUpdate& self) {
    self.Clear("left");
    if (self.game.StageName() != "Bonus") previous(self);
}

void TotalOutsideTheBonus(Previous<&SystemTextUpdate::ShowTotalWin> previous, SystemTextUpdate& self, const Money& win, bool whole) {
    if (self.game.StageName() != "Bonus") previous(self, win, whole);
}

void SpinCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    stage.SetVarValue("REMAINING_GAMES", Cat(stage.spinsPlayed()));
    stage.SetVarValue("TOTAL_GAMES", Cat(game.BonusUtility->totalFreeSpinsMeter));
    game.SystemText->SetMessage("InGame.BonusSpin", "left", {});
}

void ReturnMessages(SystemTextUpdate& self) {
    Game& game = self.game;
    self.Clear("left");
    // A bonus that won nothing skips the payout variables and puts a fixed text on the right
    // instead.
    if (game.BonusUtility->winMeter > 0) {
        Money jackpots;
        if (const ProgressivePopupState* popup = ProgressivePopup(game)) jackpots = popup->progressiveWinAmount;
        // The two variables differ in scope: with 2 won in the main game, 10 in the bonus and a
        // progressive of 50, BLOCKTALLEX_PAYOUT becomes 60 and PAYOUT 12.
        game.Stage->SetVarValue("BLOCKTALLEX_PAYOUT", MobileMoney(game, ResultWin(game, "Bonus") + jackpots));
        game.Stage->SetVarValue("PAYOUT", MobileMoney(game, ResultWin(game, "Main") + ResultWin(game, "Bonus")));
        return;
    }
    game.SystemText->SetMessage("BONUS SPINS COMPLETE", "right", {});
    self.Clear("center");
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowLines.Wrap(LinesOutsideTheBonus);
    update.ShowTotalWin.Wrap(TotalOutsideTheBonus);
    update.FGCounter = SpinCounter;
    update.ReturnFromBonus = ReturnMessages;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
