// The development platform asks the host for no bet that the credits do not cover; this game asks, so that the host's
// refusal leads to the low-credit pop-up as it does on the touch builds.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool AskEvenWhenShort(Previous<&NewBet::TakeBet> previous, NewBet& self) {
    previous(self);
    return true;
}

void Load(Game& game) {
    game.MainUtility->newBet->TakeBet.Wrap(AskEvenWhenShort);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
