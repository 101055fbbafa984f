// The development platform's message after the bonus. Both roads out of the bonus have credited the award to the bonus win
// meter by then, so the meter alone is what the free games paid.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    main.SetMessage("FREE GAMES COMPLETE", SystemText::Left, {});
    const Money& won = game.BonusUtility->winMeter;
    main.SetMessage(won > 0 ? Cat("FREE GAMES PAY ", game.MONETARY_FORMAT(won, false)) : "", SystemText::Center, {});
    main.SetMessage("GAME OVER", SystemText::Right, {});
}

void Load(Game& game) {
    game.SystemText->Update->ReturnFromBonus = ReturnFromBonus;
}

const Module module{"Platform/Prototype/SystemText", Load};

}  // namespace
}  // namespace rw
