// Every spin starts on the spinning reels, which land on the first act's stops; only the acts after it tumble.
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
    return self.Parent("tumbleBlast_MainNewBet").CallFor(self);
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.MainUtility->newBet, "tumbleBlast_MainNewBet");
    newBet->exec = NewBetBody;
    game.MainUtility->newBet = newBet;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
