// The main new bet counts each spin with the host off the prototype, and takes the bet from the stage's own credit meter;
// the framework's steps do the rest.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw::QIM183 {
namespace {

// The social publisher's phones and tablets count the spin in their own new bet, which runs inside this one; its other
// platforms have none, and count it here.
std::string CountSpin(Previous<&NewBet::exec> previous, NewBet& self) {
    Game& game = self.game;
    const bool publisherCounts = game.Platform->folder == "MOBILE" && game.Platform->PublisherFolder() == "VRX";
    if (!game.IsPrototype() && !publisherCounts && game.host.evaluator) game.host.evaluator->IncrementSpin();
    return previous(self);
}

// The host's credits still decide whether the bet can be taken; the meter shown is the stage's, less the bet.
bool TakeBetFromMeter(Previous<&NewBet::TakeBet> previous, NewBet& self) {
    StageUtility& utility = self.game.Utility();
    const Money meter = utility.credits;
    if (!previous(self)) return false;
    utility.credits = meter - utility.GetBet();
    return true;
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.exec.Wrap(CountSpin);
    newBet.TakeBet.Wrap(TakeBetFromMeter);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw::QIM183
