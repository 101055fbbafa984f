// The win messages leave the pick award out: the bonus payout is the act's win less the pick win, and an act that holds the
// pick award alone shows no scatter payout.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

void ShowTotalWin(Previous<&SystemTextUpdate::ShowTotalWin> previous, SystemTextUpdate& self, const Money& win, bool wholeActWin) {
    Game& game = self.game;
    if (!game.InBonus()) return previous(self, win, wholeActWin);
    const Money amount = game.CurrentAct().win - CollectToPickOf(game).pickWin;
    if (amount <= 0) return;
    game.Stage->SetVarValue("BONUS_PAYOUT", MobileMoney(game, amount));
    game.SystemText->SetMessage("InGame.WinBonus", SystemText::Right, {});
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    const host::Act& act = game.Utility().ActInPlay();
    const bool pickWinOnly = act.awards.size() == 1 && act.awards[1].involved.empty();
    if (const int count = WinningLines(game, act); count > 0) {
        game.Stage->SetVarValue("WINLINES", std::to_string(count));
        game.SystemText->SetMessage("InGame.WinLine", SystemText::Left, {});
    } else if (!SayWaysOrCapture(game, act) && !pickWinOnly && act.win > 0) {
        game.SystemText->SetMessage("InGame.WinScatterNoPayout", SystemText::Left, {});
    }
    self.Clear(SystemText::Center);
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin.Wrap(ShowTotalWin);
    update.ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM125
