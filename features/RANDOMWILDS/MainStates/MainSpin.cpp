// Every spin, of either stage, first takes the act's random wilds, so that a free spin never shows the last main spin's.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "features/RANDOMWILDS/RandomWilds.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    self.game.Ext<RandomWilds>().Check();
    previous(self, last);
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
