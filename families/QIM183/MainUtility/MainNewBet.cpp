// The main new bet counts each spin with the host off the prototype, takes the bet from the stage's own credit meter, and
// starts the spin with its messages set whether or not it waits; the framework's steps do the rest.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Developer.h"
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

// The new bet's messages are set before the input goes off and before any wait for the host, so a spin that waits shows
// them too.
std::string StartSpin(NewBet& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Print("{} New Bet!", game.StageName());
    utility.CurrentAct = utility.CurrentAward = 1;
    utility.flags.gaffes = utility.flags.replays = false;
    if (host::Developer* const developer = game.host.developer; developer && !game.InBonus()) {
        developer->ClearGaffe();
        utility.messages.CurrentGaffe = developer->CurrentGaffe();
    }
    game.SystemText->Update->NewBet();
    game.Platform->Input->Enable(false);
    if (!game.WAIT_FOR_SERVER_RESPONSE) return "spin";
    game.SPIN_BUTTON_WAIT = true;
    game.Print("Waiting for server...");
    return "wait";
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.exec.Wrap(CountSpin);
    newBet.TakeBet.Wrap(TakeBetFromMeter);
    newBet.StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw::QIM183
