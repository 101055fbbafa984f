// The return from the free games says that they are complete, what they paid, and that the game is over.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ReturnFromBonus(SystemTextUpdate& self) {
    Game& game = self.game;
    Say(game, SystemText::Left, "FREE GAMES COMPLETE");
    const Money& won = game.BonusUtility->winMeter;
    Say(game, SystemText::Center, won > 0 ? Cat("FREE GAMES PAY ", game.MONETARY_FORMAT(won, false)) : std::string());
    Say(game, SystemText::Right, "GAME OVER");
}

void Load(Game& game) {
    game.SystemText->Update->ReturnFromBonus = ReturnFromBonus;
}

const Module module{"SystemText", Load};

}  // namespace
}  // namespace rw
