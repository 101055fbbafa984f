// Every spin starts on the standard reels; the tumbler takes over for the spin's later acts.
#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string StandardReels(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.ReelSpinner = game.StandardSpinner;
    utility.tumbling = false;
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin.Wrap(StandardReels);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
