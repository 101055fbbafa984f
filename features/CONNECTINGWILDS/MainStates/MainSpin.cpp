// An act with a connection goes to its transformation first; the spin state's own choice follows it.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/CONNECTINGWILDS/ConnectingWilds.h"

namespace rw {
namespace {

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    const WildConnections* const connection = ConnectionsOf(self.game);
    if (connection && connection->exist) return "CWTransform";
    return previous(self);
}

void Load(Game& game) {
    game.MainStates.spin->DetermineNextState.Wrap(DetermineNextState);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
