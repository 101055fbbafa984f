// No new main-stage spin while a coin-in or coin-out presentation runs.
#include "common/Game.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string GatedNewBet(NewBet& self) {
    Game& game = self.game;
    if (game.Now() < game.MainUtility->coinTimer) return "invalid";
    return self.Ext<CoinGate>().common_newBet();
}

void Load(Game& game) {
    if (!game.MainUtility->newBet) return;
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.Ext<CoinGate>().common_newBet = newBet.exec;
    newBet.exec = GatedNewBet;
}

const Module module{"Platform/Prototype/MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
