// The main stage's credit meter keeps its own count: a bet comes off the meter's credits rather than the host's, and the
// development platform alone sets the meter from the host before each spin that is not a replay. A spin that the host
// refuses for want of credits gives the bet back, since no sync from the host would.
#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The bet of the spin being asked for came off the meter.
struct OwnBet {
    bool taken = false;
};

bool TakeBetFromMeter(NewBet& self) {
    StageUtility& utility = self.game.Utility();
    const Money remaining = utility.credits - utility.GetBet();
    if (remaining < 0) return false;
    utility.credits = remaining;
    utility.winMeter = 0;
    utility.Ext<BetOnMeter>().taken = self.Ext<OwnBet>().taken = true;
    return true;
}

std::string GiveBackRefusedBet(Previous<&NewBet::exec> previous, NewBet& self) {
    bool& taken = self.Ext<OwnBet>().taken;
    taken = false;
    std::string next = previous(self);
    if (next == "lowCredits" && std::exchange(taken, false)) {
        StageUtility& utility = self.game.Utility();
        utility.credits += utility.GetBet();
    }
    return next;
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.TakeBet = TakeBetFromMeter;
    newBet.exec.Wrap(GiveBackRefusedBet);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
