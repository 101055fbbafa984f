// The development platform asks the host for no bet that the credits do not cover, from idle, the win cycle, payline select
// or the cabinet's fortune wheel; this game asks, so that the host's refusal leads to the low-credit pop-up as it does on the touch builds.
#include "common/MainUtility/MainNewBet.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool AskEvenWhenShort(Previous<&NewBet::TakeBet> previous, NewBet& self) {
    previous(self);
    return true;
}

bool LeftToTheHost(NewBet&, const Money&) {
    return true;
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.TakeBet.Wrap(AskEvenWhenShort);
    newBet.Ext<BetCover>().Covered = LeftToTheHost;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
