// Before a single act's pick the credit meter lacks the pick's win, and the press that ends the act asks for no paid spin: it
// starts the pick. The credit test of the act's end does not hold the pick back.
#include "common/MainUtility/MainNewBet.h"

#include "common/Game.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool NoPaidSpinBeforeThePick(Previous<&BetCover::Covered> previous, NewBet& self, const Money& credits) {
    return PickFollowsAct(self.game) || previous(self, credits);
}

void Load(Game& game) {
    game.MainUtility->newBet->Ext<BetCover>().Covered.Wrap(NoPaidSpinBeforeThePick);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
