// The main stage's credit meter keeps its own count: a bet comes off the meter's credits rather than the host's, and the
// development platform alone sets the meter from the host before each spin that is not a replay. A spin that the host
// refuses for want of credits gives the bet back, since no sync from the host would.
#include "common/MainUtility/MainNewBet.h"

#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Developer.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string NewBetFromOwnCount(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    host::Developer* const developer = game.host.developer;
    if (game.IsPrototype() && developer && developer->HasReplayManager() && !developer->PrepReplay())
        utility.credits = game.Slot->GetCredits();

    bool taken = false;
    if (const Money remaining = utility.credits - utility.GetBet(); remaining >= 0) {
        utility.credits = remaining;
        utility.winMeter = 0;
        taken = utility.Ext<BetOnMeter>().taken = true;
    } else if (game.IsPrototype()) {
        return "idle";
    }
    const std::string next = RequestGame(self, game.Autoplay && game.Autoplay->SpinsRemaining > 0);
    if (next == "lowCredits" && taken) utility.credits += utility.GetBet();
    return next;
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.MainUtility->newBet, "newBet");
    newBet->exec = NewBetFromOwnCount;
    game.MainUtility->newBet = newBet;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
