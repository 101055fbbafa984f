// The return from the free games marks the main stage as returning, which the tumbling win cycle reads, until the next
// explosion.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void MarkReturn(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Utility().returnFromBonus = true;
}

void Load(Game& game) {
    game.MainStates.Find("returnFromBonus")->OnStateStart.Wrap(MarkReturn);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
