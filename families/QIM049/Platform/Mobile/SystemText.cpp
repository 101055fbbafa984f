// The payout message shows the amount it is given: the primary win in the win cycle, the mystery win in the reveal.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    const bool main = game.StageName() == "Main";
    game.Stage->SetVarValue(main ? "PAYOUT" : "BONUS_PAYOUT",
                            game.SystemText->MoneyFormatFunc(win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    game.SystemText->SetMessage(main ? "InGame.GamePayout" : "InGame.WinBonus", SystemText::Right, {});
}

void Load(Game& game) {
    game.SystemText->Update->ShowTotalWin = ShowTotalWin;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
