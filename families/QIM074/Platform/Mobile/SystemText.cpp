// The free-game counter leaves the pick game out, and the payout message on the way back counts what the pick's
// multiplier adds.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"

namespace rw {
namespace {

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, "");
    const Money& won = game.BonusUtility->winMeter;
    if (won > 0) {
        game.Stage->SetVarValue("PAYOUT",
                                PickMoney(game, MultiplierOf(game) > 0 ? won * Money(static_cast<int>(MultiplierOf(game))) : won));
        Say(game, SystemText::Right, "InGame.GamePayout", {});
    } else {
        Say(game, SystemText::Center, "");
        Say(game, SystemText::Right, "InGame.FreeGamesComplete", {});
    }
}

void Load(Game& game) {
    SystemTextUpdate& update = *game.SystemText->Update;
    update.FGCounter = PickGameCounter;
    update.ReturnFromBonus = ReturnFromBonus;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
