// A spin that wins 8 times the bet or more prints no award list, its respins included.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void BelowEightTimesTheBet(Previous<&StageUtility::_printAwardList> previous, StageUtility& self) {
    Game& game = self.game;
    const Money bet = game.Stage->GetBet();
    if (bet > 0 && game.CurrentResult().win >= bet * 8) return;
    previous(self);
}

void Load(Game& game) {
    game.MainUtility->_printAwardList.Wrap(BelowEightTimesTheBet);
}

const Module module{"MainUtility/MainPrintAwardList", Load};

}  // namespace
}  // namespace rw
