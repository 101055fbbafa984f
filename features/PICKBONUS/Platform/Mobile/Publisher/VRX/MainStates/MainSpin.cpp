// The act's experience and level-up awards are shared between its standard win and its pick win once the pick win is held.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Split(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    previous(self, awards);
    SplitPickShares(self.game);
}

void Load(Game& game) {
    game.MainStates.spin->ModifyAwardList.Wrap(Split);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
