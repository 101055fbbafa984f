// On phones and tablets the payout line of the main game shows the act's win even when it is nothing, and the free games'
// only a win; an act of the free games that awards games says so first, and scatter pays get no message of their own.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (!game.InBonus()) {
        const Money& shown = game.MainUtility->returnFromBonus ? win : act.win;
        game.Stage->SetVarValue("PAYOUT", HostMoneyText(game, shown, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
        game.SystemText->SetMessage("InGame.GamePayout", SystemText::Right, {});
    } else if (act.win > 0) {
        game.Stage->SetVarValue("BONUS_PAYOUT", MobileMoney(game, act.win));
        game.SystemText->SetMessage("InGame.WinBonus", SystemText::Right, {});
    }
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    const int lines = WinningLines(game, act);
    if (game.InBonus() && act.nextStageSpins > 0) {
        game.SystemText->SetMessage("InGame.FreeGamesAwarded", SystemText::Left, host::Color{1, 1, 0, 0});
    } else if (lines > 0) {
        game.Stage->SetVarValue("WINLINES", std::to_string(lines));
        game.SystemText->SetMessage("InGame.WinLine", SystemText::Left, {});
    } else {
        SayWaysOrCapture(game, act);
    }
    game.SystemText->SetMessage("", SystemText::Center, {});
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin = ShowTotalWin;
    update.ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
