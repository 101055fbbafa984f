// Every spin, of either stage, first takes the act's random wilds, so that a free spin never shows the last main spin's.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw {
namespace {

void OnStateStart(State& self, State* last) {
    self.game.Ext<RandomWilds>().Check();
    if (const auto& earlier = self.Ext<RandomWildsSpin>().RandomWilds_OnStateStart) earlier(self, last);
}

void Load(Game& game) {
    State& spin = *game.MainStates.spin;
    spin.Ext<RandomWildsSpin>().RandomWilds_OnStateStart = spin.OnStateStart.Get();
    spin.OnStateStart = OnStateStart;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
