// A new paid spin ends the time after a respin sequence.
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

std::string StartSpin(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    MainRespins(self.game).returnFromFeature = false;
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin.Wrap(StartSpin);
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
