// The return from the free games shows their win with the collection award that is paid after them.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, "");
    const StageUtility& bonus = *game.BonusUtility;
    const Money paid = bonus.winMeter + bonus.extraWin;
    if (paid > 0) {
        const std::string& currency = game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev;
        game.Stage->SetVarValue("PAYOUT", game.SystemText->MoneyFormatFunc(paid, currency));
        Say(game, SystemText::Right, "InGame.GamePayout");
    } else {
        Say(game, SystemText::Center, "");
        Say(game, SystemText::Right, "InGame.FreeGamesComplete");
    }
}

void Load(Game& game) {
    game.SystemText->Update->ReturnFromBonus = ReturnFromBonus;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
