// After a state-transition respin sequence the right line shows the total that it is given, as after a bonus.
#include "common/SystemText.h"

#include "common/Platform/Mobile/Mobile.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    const bool main = game.StageName() == "Main";
    StageUtility& record = *game.MainUtility;
    const Money shown = main && (record.returnFromBonus || Respins(record).returnFromFeature) ? win : game.CurrentAct().win;
    game.Stage->SetVarValue(main ? "PAYOUT" : "BONUS_PAYOUT",
                            game.SystemText->MoneyFormatFunc(shown, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    game.SystemText->SetMessage(main ? "InGame.GamePayout" : "InGame.WinBonus", SystemText::Right, {});
}

void Load(Game& game) {
    if (RespinImplementation(game) != "StateTransition") return;
    game.SystemText->Update->ShowTotalWin = ShowTotalWin;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
