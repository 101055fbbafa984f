// The end of an act that has torriks to present goes into the queue, in place of the next free spin or of the transition
// out of the bonus, which the queue carries out when it is done.
#include "common/MainUtility/MainFinishAct.h"

#include "common/StageUtility.h"
#include "features/TORRIKCOLLECTION/TorrikCollection.h"

namespace rw {
namespace {

std::string CallNewBet(FinishAct& self) {
    Game& game = self.game;
    return EntersTorrikQueue(game) ? "PreEasing" : (*game.Utility().newBet)();
}

std::string TransitionCall(FinishAct& self, std::string_view transition) {
    return EntersTorrikQueue(self.game) ? "PreEasing" : self.HandleTransition(transition);
}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.CallNewBet = CallNewBet;
    finishAct.TransitionCall = TransitionCall;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
