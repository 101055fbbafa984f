// The payout line shows the act's win, with or without the mystery credits as the caller asks; the free-games line counts
// the games of this bonus only.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void ShowTotalWin(SystemTextUpdate& self, const Money&, bool withMystery) {
    Game& game = self.game;
    const Money& win = game.CurrentAct().win;
    const Money shown = withMystery ? win : win - Mystery(game.Utility()).MysteryWin;
    game.Stage->SetVarValue("PAYOUT", game.SystemText->MoneyFormatFunc(shown, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    game.SystemText->SetMessage("InGame.GamePayout", SystemText::Right, {});
}

void FGCounter(SystemTextUpdate& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("REMAINING_GAMES", std::to_string(GamesPlayed(game)));
    game.Stage->SetVarValue("TOTAL_GAMES", std::to_string(game.BonusUtility->totalFreeSpinsMeter));
    game.SystemText->SetMessage("InGame.FreeGameNofN", SystemText::Left, {});
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.ShowTotalWin = ShowTotalWin;
    update.FGCounter = FGCounter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
