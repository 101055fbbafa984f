// Every free spin starts on the spinning reels, which land on the first act's stops; only the acts after it tumble.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string NewBetBody(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.ReelSpinner = game.StandardSpinner;
    utility.tumbling = false;
    return self.Parent("tumbleBlast_BonusNewBet").CallFor(self);
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.BonusUtility->newBet, "tumbleBlast_BonusNewBet");
    newBet->exec = NewBetBody;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
