// The phone's totals: the spin's total leaves the held pick award out until the pick is over, and the totals after a pick or
// a bonus count the base win set aside before it.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

std::string PayoutText(Game& game, const Money& amount) {
    return game.SystemText->MoneyFormatFunc(amount, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

// Picks one of three totals. While a pick is still to end, the act's win stands alone, even if
// extraReturnWin is already set, so this test comes first. After that a base win set aside is
// added: 80 with 30 aside shows 110. With none aside, a return on the main stage shows the given
// win, and other cases the act's.
void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    const bool main = game.StageName() == "Main";
    const host::Act& act = game.CurrentAct();
    Money shown = main && game.MainUtility->returnFromBonus ? win : act.win;
    const std::optional<Money>& extra = MainExtrasOf(game).extraReturnWin;
    if (IsPickAct(act) && !PickOf(game).pickOver)
        shown = act.win;
    else if (extra)
        shown = win + *extra;
    game.Stage->SetVarValue(main ? "PAYOUT" : "BONUS_PAYOUT", PayoutText(game, shown));
    game.SystemText->SetMessage(main ? "InGame.GamePayout" : "InGame.WinBonus", SystemText::Right, {});
}

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    SystemText& text = *game.SystemText;
    text.SetMessage("", SystemText::Left, {});
    const Money& bonus = game.BonusUtility->winMeter;
    const std::optional<Money>& extra = MainExtrasOf(game).extraReturnWin;
    // Either amount is enough for a payout: a bonus of 0 with 5 set aside shows 5, and 20 with
    // nothing aside shows 20. Only when neither is above 0 does the completion message appear.
    if (bonus > 0 || (extra && *extra > 0)) {
        game.Stage->SetVarValue("PAYOUT", PayoutText(game, extra ? bonus + *extra : bonus));
        text.SetMessage("InGame.GamePayout", SystemText::Right, {});
    } else {
        text.SetMessage("", SystemText::Center, {});
        text.SetMessage("InGame.FreeGamesComplete", SystemText::Right, {});
    }
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    // Both members are assigned, not wrapped, so these versions replace the ones held before and
    // do not call them.
    update.ShowTotalWin = ShowTotalWin;
    update.ReturnFromBonus = ReturnFromBonus;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM199
