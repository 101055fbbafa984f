// On mobile builds the right message shows, before a climb pick, the win passed in (the act's wins without the pick's), as
// after the free games; otherwise the act's own win.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money& win, bool) {
    Game& game = self.game;
    if (win <= 0) return;
    const bool main = game.StageName() == "Main";
    const Act& act = game.CurrentAct();
    const bool passedIn = (main && game.MainUtility->returnFromBonus) || (!act.pickedList.empty() && !MysteryOf(game).returnFromPick);
    const Money shown = passedIn ? win : act.win;
    const std::string currency = game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev;
    game.Stage->SetVarValue(main ? "PAYOUT" : "BONUS_PAYOUT", game.SystemText->MoneyFormatFunc(shown, currency));
    Say(game, SystemText::Right, main ? "InGame.GamePayout" : "InGame.WinBonus");
}

void Load(Game& game) {
    game.SystemText->Update->ShowTotalWin = ShowTotalWin;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM183
